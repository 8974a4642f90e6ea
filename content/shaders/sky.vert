// Bands of colour across the picture, as far away as can be.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;

out vec3 paint;

void main() {
    paint = color.rgb;
    gl_Position = vec4(position, 1.0);
}
