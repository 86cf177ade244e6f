// Frozen solid.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tone = mix(vec3(0.12, 0.35, 0.7) * pixel.a, vec3(0.85, 1.0, 1.0) * pixel.a, light / max(pixel.a, 0.01));
    gl_FragColor = vec4(mix(pixel.rgb, tone, 0.85), pixel.a);
}
