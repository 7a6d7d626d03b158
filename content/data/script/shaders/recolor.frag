// The side frames' recolouring: the picture loses most of its colour and
// some brightness, so it stays behind the game picture, and takes the
// current colour as its tint.
#version 110

uniform sampler2D picture;

void main() {
    vec3 colour = texture2D(picture, gl_TexCoord[0].st).rgb;
    float grey = dot(colour, vec3(0.299, 0.587, 0.114));
    vec3 toned = mix(vec3(grey), colour, 0.25) * 0.6;
    gl_FragColor = vec4(toned * gl_Color.rgb, gl_Color.a);
}
