// Meshes. All that can be is worked out here, for each vertex, to keep the work for each pixel small.
// Variants: LIT, SKINNED, TEXTURED, DISSOLVING.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 finish;       // glow, gloss, rim, outline
layout(location = 5) in vec4 swellAndBone;
layout(location = 6) in mat4 localToWorld;
layout(location = 10) in vec4 tint;
layout(location = 11) in vec4 effects;     // flash, glow, dissolve, swell

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec4 fog;
uniform vec3 fogColor;
uniform float coverage;                    // 0 only adds light

out vec4 litColor;

#ifdef SKINNED
uniform mat4 bones[32];
#endif
#ifdef LIT
uniform vec3 toSun, toHighlight, sun, ambientAbove, ambientBeside, ambientBelow;
uniform float outlineWidth;
out vec3 shadeColor;
out vec3 facing;                           // the sun, the eye, the highlight
out vec2 shine;                            // rim, gloss
const vec3 Ink = vec3(0.07, 0.05, 0.15);
#endif
#ifdef TEXTURED
uniform vec4 tiling;
out vec2 texturePoint;
out vec3 haze;
#endif
#ifdef DISSOLVING
out vec4 grainAndDissolve;
#endif

void main() {
#ifdef SKINNED
    mat4 toWorld = bones[int(swellAndBone.w)];
#else
    mat4 toWorld = localToWorld;
#endif
    vec3 world = (toWorld * vec4(position + swellAndBone.xyz * effects.w, 1.0)).xyz;
    vec4 base = color * tint;
    vec3 lit = base.rgb;
    float distance = length(eye - world);
    float clear = clamp(fog.x + fog.y * distance, 0.0, 1.0) * exp(-distance * (fog.z + fog.w * fog.w * distance));
    float flash = effects.x;

#ifdef LIT
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    mat3 forNormals = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 n = normalize(forNormals * normal * dot(x, forNormals[0]) + 1e-20);
    facing = vec3(dot(n, toSun), dot(n, eye - world) / distance, dot(n, toHighlight));

    float glow = max(finish.x, effects.y);
    vec3 ambient = mix(ambientBeside, n.y > 0.0 ? ambientAbove : ambientBelow, abs(n.y));
    vec3 shade = base.rgb * mix(ambient, vec3(1.0), glow);
    lit *= mix(max(sun * (0.76 + 0.32 * facing.x), ambient), vec3(1.0), glow);
    shine = vec2(finish.z * (1.0 - glow), finish.y) * clear * base.a;

    if (finish.w > 0.0) {
        // The outline thins with what shrinks away, so that no blot is left.
        float size = min(3.0 * length(x), 1.0);
        world += n * (length(normal) * finish.w * outlineWidth * sqrt(distance) * size);
        lit = shade = mix(Ink, base.rgb * base.rgb, 0.16);
        shine = vec2(0.0);
        flash *= 0.5;
    }
    shade = mix(shade, vec3(1.0), flash) * clear;
#endif
    lit = mix(lit, vec3(1.0), flash) * clear;
    vec3 added = fogColor * ((1.0 - clear) * coverage);

#ifdef TEXTURED
    texturePoint = uv * tiling.xy + tiling.zw;
    haze = added * base.a;
    added = vec3(0.0);
#endif
#ifdef LIT
    shadeColor = (shade + added) * base.a;
#endif
#ifdef DISSOLVING
    grainAndDissolve = vec4(world * 5.0, effects.z);
#endif
    litColor = vec4(lit + added, coverage) * base.a;
    gl_Position = worldToClip * vec4(world, 1.0);
}
