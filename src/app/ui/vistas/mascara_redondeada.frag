#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;
    float radioPx;
    float conDegradado;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    float medio;
    vec2 direccion;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 s = texture(source, qt_TexCoord0);
    vec2 p = qt_TexCoord0 * tamano;
    if (conDegradado > 0.5) {
        // The gradient, shaped by the source's alpha.
        float t = clamp(dot(p, direccion) / max(dot(direccion, direccion), 1.0), 0.0, 1.0);
        vec4 c = t < medio ? mix(color0, color2, t / max(medio, 0.0001))
                           : mix(color2, color1, (t - medio) / max(1.0 - medio, 0.0001));
        s = vec4(c.rgb * c.a, c.a) * s.a;
    }
    // The source clipped to a rounded rectangle the size of the item.
    vec2 centro = tamano * 0.5;
    float r = min(radioPx, min(centro.x, centro.y));
    vec2 q = abs(p - centro) - (centro - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    fragColor = s * clamp(0.5 - d, 0.0, 1.0) * qt_Opacity;
}
