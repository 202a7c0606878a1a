#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;     // the whole effect, in pixels
    vec2 mitad;      // half the glowing rectangle
    float radio;     // the rectangle's corner radius
    float ancho;     // half the width of the fade across the edge
    vec4 color;
};

void main()
{
    // Signed distance to the rounded rectangle, centred in the effect.
    vec2 p = qt_TexCoord0 * tamano - tamano * 0.5;
    float r = min(radio, min(mitad.x, mitad.y));
    vec2 q = abs(p) - (mitad - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    // A soft fade across the edge, half strength just inside it.
    float a = 1.0 - smoothstep(-ancho, ancho, d + 1.0);
    fragColor = color * a * qt_Opacity;
}
