// A misty blue shape: a hero not yet met.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tone = mix(vec3(0.25, 0.35, 0.6) * pixel.a, vec3(0.8, 0.92, 1.0) * pixel.a, light / max(pixel.a, 0.01));
    gl_FragColor = vec4(mix(pixel.rgb, tone, 1.0), pixel.a);
}
