layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inInk;

out vec2 uv;
flat out vec4 color;
flat out vec2 ink;

void main() {
    gl_Position = inPosition;
    uv = inUv;
    color = inColor;
    ink = inInk;
}
