// A sprite, a letter from its distance field, or plain colour. Colours are multiplied by their alpha.
uniform sampler2D picture;

in vec2 uv;
flat in vec4 color;
flat in vec2 ink;

out vec4 fragment;

void main() {
#if defined(SPRITE)
    vec4 texel = texture(picture, uv);
    fragment = color * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), ink.x), texel.a);
#elif defined(LETTER)
    fragment = color * clamp(texture(picture, uv).r * ink.x + ink.y, 0.0, 1.0);
#else
    fragment = color;
#endif
}
