// The flash of a figure that is hurt.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(pixel.rgb, vec3(1.0, 0.12, 0.08) * pixel.a, 0.6), pixel.a);
}
