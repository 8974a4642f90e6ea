// Loose triangles in the world. Variants: TEXTURED; BLOB, a soft disc whose uv runs from -1 to 1.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec4 fog;
uniform vec4 tint;
uniform vec4 tiling;
uniform float coverage; // 0 only adds light

out vec4 paint;
out vec2 texturePoint;

void main() {
#ifdef BLOB
    paint = color;
    texturePoint = uv;
#else
    paint = color * tint;
    texturePoint = uv * tiling.xy + tiling.zw;
#endif
    float distance = length(eye - position);
    float clear = clamp(fog.x + fog.y * distance, 0.0, 1.0) * exp(-distance * (fog.z + fog.w * fog.w * distance));
    paint = vec4(paint.rgb, coverage) * (paint.a * clear);
    gl_Position = worldToClip * vec4(position, 1.0);
}
