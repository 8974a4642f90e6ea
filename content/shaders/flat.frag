uniform sampler2D picture;

in vec4 paint;
in vec2 texturePoint;
out vec4 pixel;

void main() {
#if defined(BLOB)
    pixel = paint * smoothstep(0.0, 0.75, 1.0 - dot(texturePoint, texturePoint));
#elif defined(TEXTURED)
    pixel = paint * texture(picture, texturePoint);
#else
    pixel = paint;
#endif
}
