// Sharp upscaling of the 800 x 600 picture from the 1024 x 1024 buffer
// texture: every picture pixel stays a flat block and only the seams
// between blocks are blended, over about one window pixel. The blend is done
// here, so it works on a buffer with nearest-neighbour filtering.
#version 110

uniform sampler2D picture;

const vec2 bufferSize = vec2(1024.0, 1024.0);
// Centre of the last pixel of the picture: the rest of the buffer is unused.
const vec2 lastTexel = vec2(799.5, 599.5);

vec4 Texel(vec2 centre) {
    return texture2D(picture, clamp(centre, vec2(0.5), lastTexel) / bufferSize);
}

void main() {
    vec2 texel = gl_TexCoord[0].st * bufferSize;
    vec2 scale = max(1.0 / fwidth(texel), vec2(1.0));
    vec2 inner = fract(texel) - 0.5;
    vec2 plateau = 0.5 - 0.5 / scale;
    vec2 position = floor(texel) + (inner - clamp(inner, -plateau, plateau)) * scale + 0.5;

    vec2 corner = floor(position - 0.5) + 0.5;
    vec2 weight = position - corner;
    vec4 bottom = mix(Texel(corner), Texel(corner + vec2(1.0, 0.0)), weight.x);
    vec4 top = mix(Texel(corner + vec2(0.0, 1.0)), Texel(corner + vec2(1.0, 1.0)), weight.x);
    gl_FragColor = mix(bottom, top, weight.y) * gl_Color;
}
