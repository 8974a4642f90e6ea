// Shows what the cameras drew, blurred along each edge but not across it, which takes the steps out of slanting lines.

uniform sampler2D picture;
uniform vec2 texel;

in vec2 point;
out vec4 pixel;

float BrightnessAt(float x, float y) {
    return dot(texture(picture, point + vec2(x, y) * texel).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = BrightnessAt(0.5, 0.5) - BrightnessAt(-0.5, -0.5);
    float falling = BrightnessAt(-0.5, 0.5) - BrightnessAt(0.5, -0.5);
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 reach = along * texel * (0.6 / (length(along) + 0.03));
    pixel = vec4((texture(picture, point + reach).rgb + texture(picture, point - reach).rgb) * 0.5, 1.0);
}
