// A warm glow that swells and fades: news, or burning.
precision mediump float;
uniform sampler2D u_texture;
uniform highp float u_time;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float glow = 0.5 + 0.5 * sin(mod(u_time * 5.0, 6.2832));
    vec3 flame = mix(vec3(1.0, 0.42, 0.1), vec3(1.0, 0.72, 0.2), glow) * pixel.a;
    gl_FragColor = vec4(mix(pixel.rgb, flame, 0.35 + 0.2 * glow), pixel.a);
}
