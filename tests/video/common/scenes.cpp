#include "video/common/scenes.h"

namespace vt {

void base(snap &s) {
    s.reg(0x00, 0x8000);  // display on, 320 x 224
    s.reg(0xE0, 0x0020);  // sprite type 0, RGB sprites allowed
    s.reg(0xF0, 0x0101);  // sprite priorities 0 and 1
    write_cmd(s.s, 0, end_cmd());
}

void cell_layer(snap &s) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101);
    s.reg(0x42, 0x0101);
    s.reg(0xF8, 0x0001);
    for (uint32_t k = 1; k <= 4; k++)
        for (uint32_t y = 0; y < 8; y++)
            for (uint32_t x = 0; x < 8; x += 2) {
                uint32_t a = ((x + y + k) & 7) + 1, b = ((x + 1 + y + k) & 7) + 1;
                s->zfx2_vram[k * 32 + y * 4 + x / 2] = (uint8_t)(a << 4 | b);
            }
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++)
            put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1 + ((cx + cy) & 3));
    for (uint32_t i = 1; i < 16; i++) put16(s->zfx2_cram, 2 * i, cell_colour(i));
}

uint32_t cell_value(int lx, int ly) {
    lx &= 1023, ly &= 1023;
    int k = 1 + ((lx / 8 + ly / 8) & 3);
    return (uint32_t)(((lx % 8) + (ly % 8) + k) & 7) + 1;
}
uint32_t cell_colour(uint32_t p) {
    return (p * 2) | p << 5 | (31 - p) << 10;
}
uint32_t other_colour(uint32_t p) {
    return (31 - p) | (p * 3) << 5 | 3 << 10;
}

void two_cell_layers(snap &s, uint32_t prio0, uint32_t prio1) {
    cell_layer(s);
    s.reg(0x20, 0x0003);
    s.reg(0x32, 0x8000), s.reg(0x44, 0x0101), s.reg(0x46, 0x0101);
    s.reg(0xE4, 0x0001);
    s.reg(0xF8, prio1 << 8 | prio0);
    for (uint32_t p = 1; p < 16; p++) put16(s->zfx2_cram, 2 * (256 + p), other_colour(p));
}

void back_colour(snap &s, uint32_t c) {
    s.reg(0xAC, 0x0003), s.reg(0xAE, 0xF000);
    put16(s->zfx2_vram, 0x7E000, c);
}

void flat_layer(snap &s, uint32_t c555) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0xF8, 1);
    memset(s->zfx2_vram + 32, 0x11, 32);
    for (uint32_t i = 0; i < 64 * 64; i++) put16(s->zfx2_vram, 0x2000 + 2 * i, 1);
    put16(s->zfx2_cram, 2, c555);
}

void two_layers(snap &s, uint32_t gap) {
    s.reg(0x20, 0x0003);
    s.reg(0x30, 0x8000);
    s.reg(0x32, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0x44, 0x0202), s.reg(0x46, 0x0202);
    memset(s->zfx2_vram + 32, 0x11, 32);
    memset(s->zfx2_vram + 64, 0x22, 32);
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++) {
            put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1);
            put16(s->zfx2_vram, 0x4000 + 2 * (cy * 64 + cx), cx < gap ? 0 : 2);
        }
    put16(s->zfx2_cram, 2, 0x001F);  // red
    put16(s->zfx2_cram, 4, 0x03E0);  // green
    s.reg(0xF8, 5 << 8 | 3);
}

cmd polygon(int x0, int y0, int x1, int y1, uint32_t value) {
    cmd c;
    c.ctrl = 4;
    c.mode = 0x00C0;
    c.colour = (uint16_t)value;
    c.xa = c.xd = (int16_t)x0, c.xb = c.xc = (int16_t)x1, c.ya = c.yb = (int16_t)y0,
    c.yc = c.yd = (int16_t)y1;
    return c;
}

uint32_t lut_colour(uint32_t k) {
    return 0x8000 | k | (k * 2) << 5 | (31 - k) << 10;
}
uint32_t direct(uint32_t x, uint32_t y) {
    return 0x8000 | (x * 8) | (y * 8) << 5 | 5 << 10;
}

void lookup_table_sprite(snap &s) {
    // 8 x 2 texels of 4 bits at 0x1000, a 16-entry table at 0x2000.
    const uint8_t tex[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    for (uint32_t k = 0; k < 16; k++) put16(s->zfx1_vram, 0x2000 + 2 * k, lut_colour(k));
    cmd c;
    c.mode = 0x0088;  // end codes off, colour mode 1
    c.colour = 0x2000 / 8;
    c.srca = 0x1000 / 8;
    c.size = 1 << 8 | 2;
    c.xa = 10, c.ya = 20;
    write_cmd(s.s, 0, c);
    write_cmd(s.s, 32, end_cmd());
}

namespace {
cmd direct_cmd() {
    cmd c;
    c.ctrl = 0x0002;
    c.mode = 0x00A8;  // colour mode 5
    c.srca = 0x3000 / 8;
    c.size = 1 << 8 | 4;
    c.xa = 100, c.ya = 50, c.xb = 107, c.yb = 50, c.xc = 107, c.yc = 53, c.xd = 100, c.yd = 53;
    return c;
}
}  // namespace

void direct_and_flip(snap &s) {
    cmd c = direct_cmd();
    // An 8 x 4 texture: columns 4-7 are 0 (transparent).
    for (uint32_t y = 0; y < 4; y++)
        for (uint32_t x = 0; x < 8; x++)
            put16(s->zfx1_vram, 0x3000 + 2 * (y * 8 + x), x < 4 ? direct(x, y) : 0);
    write_cmd(s.s, 0, c);
    cmd f = c;
    f.ctrl = 0x0012;  // horizontal flip
    f.ya = f.yb = 60, f.yc = f.yd = 63;
    write_cmd(s.s, 32, f);
    write_cmd(s.s, 64, end_cmd());
}

void scrolled_cells(snap &s) {
    cell_layer(s);
    s.reg(0x70, 5);  // scroll x 5
    s.reg(0x74, 3);  // scroll y 3
}

void whole_pixel_scroll(snap &s) {
    cell_layer(s);
    s.reg(0x70, 7), s.reg(0x74, 2);
    s.reg(0x110, 0x0001), s.reg(0x114, 8);
}

void colour_offset(snap &s) {
    flat_layer(s, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
    s.reg(0x110, 0x0001);
    s.reg(0x114, 16);
    s.reg(0x116, 0x200 - 200);  // -200
    s.reg(0x118, 30);
}

void half_transparency(snap &s) {
    cmd blue = polygon(10, 10, 29, 29, 0xFC00);
    blue.mode = 0x00C3;
    write_cmd(s.s, 0, polygon(0, 0, 19, 19, 0x801F));
    write_cmd(s.s, 32, blue);
    write_cmd(s.s, 64, end_cmd());
}

void widened(snap &s) {
    cell_layer(s);
    write_cmd(s.s, 0, polygon(-20, 0, -11, 9, 0x83E0));
    write_cmd(s.s, 32, end_cmd());
    s->wide_x = 32;
    s->scene_wide = 1;
}

void box_over_layer(snap &s) {
    cell_layer(s);
    s.reg(0xF0, 0x0202);  // sprite priority 2 above the layer's 1
    write_cmd(s.s, 0, polygon(50, 40, 59, 49, 0x801F));
    write_cmd(s.s, 32, end_cmd());
}

cmd bank_sprite_cmd() {
    cmd c;
    c.mode = 0x0080;              // bank of 16
    c.colour = 3 << 13 | 0x0050;  // priority bits 3, colour bank 0x50
    c.srca = 0x1000 / 8;
    c.size = 1 << 8 | 2;
    c.xa = 40, c.ya = 30;
    return c;
}

void bank_sprite(snap &s) {
    // Sprite type 1: priority bits 15-13, ratio bits 12-11, colour bits 10-0; sprite colour offset 256.
    cell_layer(s);
    s.reg(0xE0, 0x0001);                       // type 1, no RGB sprites
    s.reg(0xE6, 0x0010);                       // sprite colour-RAM offset 1 x 256
    s.reg(0xF0, 0x0000), s.reg(0xF2, 0x0300);  // priority number 3 = 3 (above the layer's 1)
    const uint8_t tex[8] = {0x12, 0x30, 0x00, 0x00, 0x45, 0x60, 0x00, 0x00};  // 8 x 2, 4 bits
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    write_cmd(s.s, 0, bank_sprite_cmd());
    write_cmd(s.s, 32, end_cmd());
    for (uint32_t t = 1; t < 7; t++) put16(s->zfx2_cram, 2 * (256 + 0x50 + t), t | (t * 3) << 5 | 7 << 10);
}

void colour_calculation(snap &s, uint32_t gap) {
    two_layers(s, gap);
    put16(s->zfx2_cram, 2, 31);        // red 248
    put16(s->zfx2_cram, 4, 31 << 10);  // blue 248
    s.reg(0xF8, 2 << 8 | 4);
    s.reg(0xEC, 0x0001);
    s.reg(0x108, 8);
}

namespace {

// The parity list's own forms of the scenes above, with more drawn in them.

void direct_flip_and_rotated(snap &s) {
    direct_and_flip(s);
    // A leaning and a rotated copy: the inverse bilinear map at work.
    cmd r = direct_cmd();
    r.xa = 150, r.ya = 80, r.xb = 170, r.yb = 90, r.xc = 160, r.yc = 110, r.xd = 140, r.yd = 100;
    write_cmd(s.s, 64, r);
    write_cmd(s.s, 96, end_cmd());
}

void half_transparency_and_shadow(snap &s) {
    half_transparency(s);
    cmd shadow = polygon(5, 5, 14, 14, 0x801F);
    shadow.mode = 0x00C1;
    write_cmd(s.s, 64, shadow);
    write_cmd(s.s, 96, end_cmd());
}

void sprites_lines_over_layers(snap &s) {
    box_over_layer(s);
    cmd line;
    line.ctrl = 6;
    line.mode = 0x00C0;
    line.colour = 0xFFE0;
    line.xa = 70, line.ya = 20, line.xb = 130, line.yb = 45;
    write_cmd(s.s, 32, line);
    cmd poly = line;
    poly.ctrl = 5;
    poly.xa = 200, poly.ya = 100, poly.xb = 240, poly.yb = 110, poly.xc = 230, poly.yc = 150, poly.xd = 195,
    poly.yd = 140;
    write_cmd(s.s, 64, poly);
    write_cmd(s.s, 96, end_cmd());
}

void whole_and_half_pixel_scroll(snap &s) {
    whole_pixel_scroll(s);
    // Layer 1 with half a pixel of scroll, behind layer 0's transparent pixels.
    s.reg(0x20, 0x0003);
    s.reg(0x32, 0x8000);
    s.reg(0x44, 0x0101), s.reg(0x46, 0x0101);
    s.reg(0x80, 0), s.reg(0x82, 0x8000);
    s.reg(0xF8, 2 << 8 | 1);
}

void back_colour_per_line(snap &s) {
    // Nothing drawn: the back colour shows, one RGB555 word per line from 0x40000.
    s.reg(0xAC, 0x8000 | 0x0002);
    s.reg(0xAE, 0x0000);
    for (uint32_t y = 0; y < 256; y++)
        put16(s->zfx2_vram, 0x40000 + 2 * y, 0x8000 | (y & 31) | ((y >> 3) & 31) << 10);
}

// Windows, vertical cell scroll, sprite shadows and the sprite window, special priority and colour
// calculation, and the line colour screen, all in one frame.
void newer_layer_functions(snap &s) {
    two_cell_layers(s, 4, 4);
    back_colour(s, GREEN);
    // Layer 0: column c moves down by 3c + 0.5 pixels (table at VRAM 0x7C000).
    s.reg(0x9A, 0x0001);
    s.reg(0x9C, 0x0003), s.reg(0x9E, 0xE000);
    for (uint32_t c = 0; c < 64; c++) put32(s->zfx2_vram, 0x7C000 + 4 * c, (3 * c) << 16 | 0x8000);
    // Layer 1 over layer 0 (a tie otherwise) where its pixel matches code A (values 2 and 3), mixed
    // there at ratio 16 with the line colour, which is itself mixed with layer 0 at ratio 8.
    s.reg(0x26, 0x0002);
    s.reg(0x32, 0x8200);
    s.reg(0xEA, 2 << 2), s.reg(0xEE, 2 << 2);
    s.reg(0xEC, 0x0022), s.reg(0x108, 16 << 8 | 8), s.reg(0x10E, 24 << 8 | 8);
    s.reg(0xE8, 0x0002);
    s.reg(0xA8, 0x8003), s.reg(0xAA, 0xE800);  // line colours per line at VRAM 0x7D000
    for (uint32_t y = 0; y < 224; y++) put16(s->zfx2_vram, 0x7D000 + 2 * y, 400 + (y & 1));
    put16(s->zfx2_cram, 2 * 400, 31), put16(s->zfx2_cram, 2 * 401, 31 << 10);
    // Window 0: x 40..79, y 20..59. Window 1: lines 10..150, x from its table at VRAM 0x7F000.
    s.reg(0xC0, 80), s.reg(0xC2, 20), s.reg(0xC4, 159), s.reg(0xC6, 59);
    s.reg(0xCA, 10), s.reg(0xCE, 150);
    s.reg(0xDC, 0x8003), s.reg(0xDE, 0xF800);
    for (uint32_t y = 0; y < 224; y++) {
        uint32_t x0 = 100 + y % 50, x1 = x0 + 30;
        put32(s->zfx2_vram, 0x7F000 + 4 * y, (2 * x0) << 16 | (2 * x1));
    }
    // Layer 0 hidden inside window 0, layer 1 inside window 1 or the sprite window, the sprites
    // inside window 0; no colour calculation inside window 1.
    s.reg(0xD0, 0x2802);
    s.reg(0xD4, 0x0200);
    s.reg(0xD6, 0x0800);
    // Sprite type 2 above the layers, the sprite window on; both layers and the back colour take
    // shadows. A window square, a colour shadow and a shown square (blue), partly outside window 0.
    s.reg(0xE0, 0x0012);
    s.reg(0xF0, 0x0606);
    s.reg(0xE2, 0x0023);
    put16(s->zfx2_cram, 2 * 0x20, 31 << 10);
    write_cmd(s.s, 0, polygon(150, 60, 199, 119, 0x8000));
    write_cmd(s.s, 32, polygon(30, 30, 69, 69, 0x07FE));
    write_cmd(s.s, 64, polygon(60, 40, 99, 79, 0x0020));
    write_cmd(s.s, 96, polygon(200, 150, 260, 200, 0x07FE));
    write_cmd(s.s, 128, end_cmd());
}

}  // namespace

void busy(snap &snap) {
    gfx_snapshot *s = snap.s;
    uint8_t *r = s->zfx2_regs;
    put16(r, 0x20, 0x000F);  // four layers
    put16(r, 0x28, 0x1010);  // layers 0, 1: 256 colours
    for (int l = 0; l < 4; l++) put16(r, 0x30 + 2 * (uint32_t)l, 0x8000);
    put16(r, 0x40, 0x0101), put16(r, 0x42, 0x0101);
    put16(r, 0x44, 0x0202), put16(r, 0x46, 0x0202);
    put16(r, 0x48, 0x0303), put16(r, 0x4A, 0x0303);
    put16(r, 0x4C, 0x0404), put16(r, 0x4E, 0x0404);
    put16(r, 0x70, 13), put16(r, 0x80, 27), put16(r, 0x90, 5), put16(r, 0x94, 9);
    put16(r, 0xF8, 0x0201), put16(r, 0xFA, 0x0403);
    put16(r, 0xE0, 0x0020), put16(r, 0xF0, 0x0505);
    put16(r, 0xEC, 0x0002), put16(r, 0x108, 0x0800);  // colour calculation on layer 1
    // Characters 1..63 with varied pixels (8-bit cells cover 64 bytes, 4-bit ones 32).
    for (uint32_t i = 32; i < 64 * 64; i++) s->zfx2_vram[i] = (uint8_t)(i * 7 + (i >> 5));
    for (uint32_t page = 1; page <= 4; page++)
        for (uint32_t i = 0; i < 64 * 64; i++)
            put16(s->zfx2_vram, page * 0x2000 + 2 * i, 1 + (i * 13 + page) % 60);
    for (uint32_t i = 0; i < 2048; i++) put16(s->zfx2_cram, 2 * i, (i * 37) & 0x7FFF);
    // 1,000 sprites of 16 x 16 4-bit texels with a lookup table, some scaled, some rotated.
    for (uint32_t i = 0; i < 0x10000; i++) s->zfx1_vram[0x20000 + i] = (uint8_t)(i * 5 + 3);
    for (uint32_t k = 0; k < 16; k++) put16(s->zfx1_vram, 0x10000 + 2 * k, 0x8000 | (k * 2) | (31 - k) << 10);
    for (int n = 0; n < 1000; n++) {
        uint32_t a = 32 * (uint32_t)n;
        uint8_t *v = s->zfx1_vram;
        int x = (n * 37) % 340 - 10, y = (n * 53) % 240 - 8;
        int sz = 16 + (n % 3) * 8;
        put16(v, a + 0, 0x0002);
        put16(v, a + 4, 0x0088);
        put16(v, a + 6, 0x10000 / 8);
        put16(v, a + 8, (0x20000 + (uint32_t)(n % 64) * 128) / 8);
        put16(v, a + 10, 2 << 8 | 16);
        int dx = n % 5 == 0 ? 4 : 0;  // every fifth sprite leans
        const int16_t xy[8] = {
            (int16_t)(x + dx),      (int16_t)y,        (int16_t)(x + sz), (int16_t)(y + dx),
            (int16_t)(x + sz - dx), (int16_t)(y + sz), (int16_t)x,        (int16_t)(y + sz - dx)};
        for (int k = 0; k < 8; k++) put16(v, a + 12 + 2 * (uint32_t)k, (uint16_t)xy[k]);
    }
    put16(s->zfx1_vram, 32 * 1000, 0x8000);
}

const scene scenes[] = {
    {"lookup_table_sprite", lookup_table_sprite, {1, 2, 0}},
    {"direct_colour_and_flip", direct_flip_and_rotated, {1, 3, 0}},
    {"scrolled_cell_layer", scrolled_cells, {1, 2, 0}},
    {"two_layers_by_priority", [](snap &s) { two_layers(s); }, {1, 0, 0}},
    {"colour_offset", colour_offset, {1, 0, 0}},
    {"half_transparency_and_shadow", half_transparency_and_shadow, {1, 2, 0}},
    {"widened_columns", widened, {2, 1, 0}},
    {"sprites_lines_over_layers", sprites_lines_over_layers, {1, 0, 0}},
    {"bank_sprite_through_sprite_type", bank_sprite, {1, 0, 0}},
    {"colour_calculation_ratio", [](snap &s) { colour_calculation(s); }, {1, 0, 0}},
    {"whole_and_half_pixel_scroll", whole_and_half_pixel_scroll, {1, 2, 3}},
    {"back_colour_per_line", back_colour_per_line, {1, 2, 0}},
    {"windows_cell_scroll_shadows_specials_line_colour", newer_layer_functions, {1, 2, 0}},
    {"busy_frame", busy, {1, 4, 0}},
};
const int scene_count = (int)(sizeof scenes / sizeof scenes[0]);

}  // namespace vt
