/*
 * GLSL for instanced world geometry, soft round blobs and a flat full-screen fill. The world
 * vertex stage feeds the inputs that both the lit fragment stage and the blob stage declare, so a
 * change to its outputs must be matched in both. The full-screen stage builds its own positions
 * and hands nothing on.
 */
#include "platform/render/WorldShaders.h"

namespace tf::platform {

// Dividing the normal by each matrix column's squared length before multiplying gives the
// inverse-transpose direction for rotation plus scale. With scale (2, 1, 1), the x part is divided
// by 4 and then doubled, so it ends up halved. The 1e-8 floor covers an axis scaled to zero.
const std::string_view kWorldVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aUvScale;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vLit;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * aUvScale.xy + aParams.xy;
    vColor = aColor;
    vLit = aParams.z;
    gl_Position = uViewProj * world;
}
)";

// uLightDir points away from the light and is not normalised here, so it must arrive with unit
// length. Fog needs an end beyond its start, so equal values turn it off and avoid a division by
// zero; a range of 10 to 30 gives half fog at distance 20.
const std::string_view kWorldFragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vLit;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * vColor;
    vec3 color = base.rgb;
    if (vLit > 0.5) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        // A faint rim keeps silhouettes readable against the ground at a narrow view angle.
        vec3 toEye = normalize(uCameraPos - vWorld);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.12;
        color = base.rgb * (ambient + uLightColor * diffuse) + vec3(rim);
    }
    if (uFogRange.y > uFogRange.x) {
        float d = length(uCameraPos - vWorld);
        float f = clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// The uv centre has r = 0 and the middle of an edge r = 1, so alpha is full up to 0.35 and gone at
// the edges.
const std::string_view kBlobFragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vLit;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
    fragColor = vec4(vColor.rgb, a);
}
)";

// Vertex ids 0, 1 and 2 give clip positions (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the screen without vertex attributes.
const std::string_view kFullScreenVertexShader = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kFlatFragmentShader = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

}  // namespace tf::platform
