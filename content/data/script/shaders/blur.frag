// One pass of the separable blur behind the side frames: the first pass
// runs across, the second down. useValues holds the direction (0 across,
// 1 down), the texture step of one tap and the radius that widens it.
#version 110

uniform sampler2D picture;
uniform vec3 useValues;

void main() {
    vec2 direction = useValues.x < 0.5 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec2 tap = direction * useValues.y * max(useValues.z, 0.0);
    vec2 centre = gl_TexCoord[0].st;

    // Gaussian weights over eight taps each side (sigma of three taps).
    vec3 sum = texture2D(picture, centre).rgb;
    float total = 1.0;
    for (int i = 1; i <= 8; i++) {
        float weight = exp(-float(i * i) / 18.0);
        vec2 offset = tap * float(i);
        sum += (texture2D(picture, centre + offset).rgb + texture2D(picture, centre - offset).rgb) * weight;
        total += 2.0 * weight;
    }
    gl_FragColor = vec4(sum / total, 1.0) * gl_Color;
}
