// Outline: a pixel that is transparent itself but has enough opaque neighbours within
// u_radius is painted in u_outlineColor.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    vec4 self = texture2D(ENG_Texture0, v_texCoord);
    float around = 0.0;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(u_radius, 0.0)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(-u_radius, 0.0)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(0.0, u_radius)).a;
    around += texture2D(ENG_Texture0, v_texCoord + vec2(0.0, -u_radius)).a;
    float edge = step(u_threshold, around) * (1.0 - self.a);
    gl_FragColor = v_fragmentColor * mix(self, vec4(u_outlineColor, 1.0), edge);
}
