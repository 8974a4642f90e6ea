// Shows what the cameras drew. SMOOTHED blurs along each edge but hardly across it, which takes the steps out of
// slanting lines. It reads whole pixels, which is far cheaper than filtered reads where there is no graphics card.

uniform sampler2D picture;
uniform vec2 size;

in vec2 point;
out vec4 pixel;

vec3 At(int x, int y) {
    return texelFetch(picture, clamp(ivec2(point * size) + ivec2(x, y), ivec2(0), ivec2(size) - 1), 0).rgb;
}

void main() {
#ifdef SMOOTHED
    vec3 n = At(0, 1), s = At(0, -1), e = At(1, 0), w = At(-1, 0);
    vec3 ne = At(1, 1), nw = At(-1, 1), se = At(1, -1), sw = At(-1, -1);
    const vec3 Brightness = vec3(0.3, 0.55, 0.15);
    vec2 slope = vec2(dot(ne + 2.0 * e + se - nw - 2.0 * w - sw, Brightness),
                      dot(ne + 2.0 * n + nw - se - 2.0 * s - sw, Brightness));
    vec2 steep = abs(slope);
    float steepest = max(steep.x, steep.y);
    vec3 straight = steep.x > steep.y ? n + s : e + w;
    vec3 diagonal = slope.x * slope.y > 0.0 ? nw + se : ne + sw;
    vec3 along = mix(straight, diagonal, min(steep.x, steep.y) / (steepest + 0.001)) * 0.5;
    vec3 around = (n + s + e + w) * 0.25;
    pixel = vec4(mix(At(0, 0), mix(along, around, 0.3), min(steepest * 3.0, 0.7)), 1.0);
#else
    pixel = vec4(texture(picture, point).rgb, 1.0);
#endif
}
