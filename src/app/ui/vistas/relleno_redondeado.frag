#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;
    vec4 radiosPx;
    vec4 color0;
    vec4 color1;
    float opacidad;
    float fondo;
    vec2 tamanoFoto;
    vec4 color2;
    float medio;
    vec2 direccion;
};
layout(binding = 1) uniform sampler2D imagen;

void main()
{
    vec2 p = qt_TexCoord0 * tamano;
    // The gradient from the top-left corner along direccion, with an
    // optional middle stop at medio (1 when there is none).
    float t = clamp(dot(p, direccion) / max(dot(direccion, direccion), 1.0), 0.0, 1.0);
    vec4 c = t < medio ? mix(color0, color2, t / max(medio, 0.0001))
                       : mix(color2, color1, (t - medio) / max(1.0 - medio, 0.0001));
    vec4 abajo = vec4(c.rgb * c.a, c.a) * fondo;
    // The picture fills the square, cropped at its centre.
    float a = tamano.x / max(tamano.y, 1.0);
    float ai = tamanoFoto.x / max(tamanoFoto.y, 1.0);
    vec2 uv = qt_TexCoord0;
    if (ai > a)
        uv.x = 0.5 + (uv.x - 0.5) * a / ai;
    else
        uv.y = 0.5 + (uv.y - 0.5) * ai / a;
    vec4 f = texture(imagen, uv) * opacidad;
    vec4 color = f + abajo * (1.0 - f.a);
    // Rounded corners, each its own radius in pixels (top-left, top-right, bottom-right, bottom-left).
    vec2 centro = tamano * 0.5;
    float r = p.x < centro.x ? (p.y < centro.y ? radiosPx.x : radiosPx.w)
                             : (p.y < centro.y ? radiosPx.y : radiosPx.z);
    r = min(r, min(centro.x, centro.y));
    vec2 q = abs(p - centro) - (centro - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    fragColor = color * clamp(0.5 - d, 0.0, 1.0) * qt_Opacity;
}
