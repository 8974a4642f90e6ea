in vec4 litColor;
out vec4 pixel;

#ifdef LIT
in vec3 shadeColor;
in vec3 facing;
in vec2 shine;
#endif
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
in vec3 haze;
#endif
#ifdef DISSOLVING
uniform vec3 dissolveColor;
in vec4 grainAndDissolve;
#endif

// 0 below `edge` and 1 a little above it.
float Band(float value, float edge, float sharpness) {
    return clamp((value - edge) * sharpness, 0.0, 1.0);
}

void main() {
    pixel = litColor;
#ifdef LIT
    pixel.rgb = mix(shadeColor, litColor.rgb, Band(facing.x, 0.2, 14.0));
    pixel.rgb += 0.17 * shine.x * Band(-facing.y, -0.40, 10.0) + 0.55 * shine.y * Band(facing.z, 0.935, 50.0);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
    pixel = pixel * texel + vec4(haze * texel.a, 0.0);
#endif
#ifdef DISSOLVING
    vec3 waves = sin(grainAndDissolve.xyz + 1.6 * sin(grainAndDissolve.yzx * 0.8));
    float left = 0.5 + (waves.x + waves.y + waves.z) / 6.0 - grainAndDissolve.w;
    if (left < 0.0)
        discard;
    if (left < 0.07)
        pixel.rgb = dissolveColor * max(litColor.a, 0.5);
#endif
}
