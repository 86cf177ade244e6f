// Greyed out: dead, locked or already read.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(light * 0.9), pixel.a);
}
