// Blessed, or proof against harm.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tone = mix(vec3(0.4, 0.2, 0.02) * pixel.a, vec3(1.0, 0.92, 0.45) * pixel.a, light / max(pixel.a, 0.01));
    gl_FragColor = vec4(mix(pixel.rgb, tone, 0.75), pixel.a);
}
