/*
 * Builds test frames by writing registers, tile and texel data, colours and draw commands straight
 * into a snapshot. A caller takes a fresh zeroed snapshot, runs base, then runs one function from
 * the table at the end. That order matters, because scenes override registers base has set and
 * write their own commands over its end command at offset 0. Some scenes start from another
 * scene's layers and then change a few values, so their own writes must come after that call.
 */
#include "video_vk/scenes.h"

namespace vks {

using vt::put16;

void base(vt::snap &s) {
    s.reg(0x00, 0x8000);
    s.reg(0xE0, 0x0020);
    s.reg(0xF0, 0x0101);
    // A scene that draws commands overwrites this one and must put its own end command after its
    // last.
    vt::write_cmd(s.s, 0, vt::end_cmd());
}

void cell_layer(vt::snap &s) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101);
    s.reg(0x42, 0x0101);
    s.reg(0xF8, 0x0001);
    // Tiles 1 to 4 take 32 bytes each, two pixels to a byte, left pixel in the high half. Tile 0
    // stays zero.
    for (uint32_t k = 1; k <= 4; k++)
        for (uint32_t y = 0; y < 8; y++)
            for (uint32_t x = 0; x < 8; x += 2) {
                // Values run from 1 to 8, never 0. Tile 1 at x = 0, y = 0 gives a = 2 and b = 3,
                // so its first byte is 0x23.
                uint32_t a = ((x + y + k) & 7) + 1, b = ((x + 1 + y + k) & 7) + 1;
                s->zfx2_vram[k * 32 + y * 4 + x / 2] = (uint8_t)(a << 4 | b);
            }
    // The map holds 64 x 64 words, bytes 0x2000 to 0x3FFF, and names just the four tiles filled
    // above.
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++) put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1 + ((cx + cy) & 3));
    // Each field must fit five bits: i = 15 gives 30, 15 and 16. Entry 0 stays zero.
    for (uint32_t i = 1; i < 16; i++) put16(s->zfx2_cram, 2 * i, (i * 2) | i << 5 | (31 - i) << 10);
}

namespace {

uint32_t lut_colour(uint32_t k) { return 0x8000 | k | (k * 2) << 5 | (31 - k) << 10; }
// Fits its five-bit fields only while x and y are below 4; x = 4 would give 32 and spill into the
// next field.
uint32_t direct(uint32_t x, uint32_t y) { return 0x8000 | (x * 8) | (y * 8) << 5 | 5 << 10; }

void lookup_table_sprite(vt::snap &s) {
    const uint8_t tex[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    for (uint32_t k = 0; k < 16; k++) put16(s->zfx1_vram, 0x2000 + 2 * k, lut_colour(k));
    vt::cmd c;
    c.mode = 0x0088;
    // Addresses in a command count units of 8 bytes, so the data must start on a multiple of 8:
    // 0x2000 becomes 0x400.
    c.colour = 0x2000 / 8;
    c.srca = 0x1000 / 8;
    // The high byte is the width in units of 8 texels, the low byte the height: 8 x 2 texels at
    // four bits each are the 8 bytes of tex.
    c.size = 1 << 8 | 2;
    c.xa = 10, c.ya = 20;
    vt::write_cmd(s.s, 0, c);
    vt::write_cmd(s.s, 32, vt::end_cmd());
}

void direct_and_flip(vt::snap &s) {
    vt::cmd c;
    c.ctrl = 0x0002;
    c.mode = 0x00A8;
    c.srca = 0x3000 / 8;
    c.size = 1 << 8 | 4;
    // Corners are inclusive and run clockwise from the top left: 100 to 107 is 8 columns and 50 to
    // 53 is 4 rows, one pixel per texel.
    c.xa = 100, c.ya = 50, c.xb = 107, c.yb = 50, c.xc = 107, c.yc = 53, c.xd = 100, c.yd = 53;
    // The right half of the texture is zero words, and direct is called only for x below 4.
    for (uint32_t y = 0; y < 4; y++)
        for (uint32_t x = 0; x < 8; x++) put16(s->zfx1_vram, 0x3000 + 2 * (y * 8 + x), x < 4 ? direct(x, y) : 0);
    vt::write_cmd(s.s, 0, c);
    vt::cmd f = c;
    f.ctrl = 0x0012;
    f.ya = f.yb = 60, f.yc = f.yd = 63;
    vt::write_cmd(s.s, 32, f);
    // A leaning and a rotated copy: the inverse bilinear map at work.
    vt::cmd r = c;
    r.xa = 150, r.ya = 80, r.xb = 170, r.yb = 90, r.xc = 160, r.yc = 110, r.xd = 140, r.yd = 100;
    vt::write_cmd(s.s, 64, r);
    vt::write_cmd(s.s, 96, vt::end_cmd());
}

void scrolled_cells(vt::snap &s) {
    cell_layer(s);
    s.reg(0x70, 5);
    s.reg(0x74, 3);
}

void two_layers(vt::snap &s) {
    s.reg(0x20, 0x0003);
    s.reg(0x30, 0x8000);
    s.reg(0x32, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0x44, 0x0202), s.reg(0x46, 0x0202);
    // Byte 32 is the start of tile 1; 0x11 sets both pixels of a byte to colour 1. Tile 2 gets
    // colour 2 the same way.
    memset(s->zfx2_vram + 32, 0x11, 32);
    memset(s->zfx2_vram + 64, 0x22, 32);
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++) {
            put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1);
            // The first four map columns name tile 0, which is all zero, so layer 0 can show
            // through in the left 32 pixels.
            put16(s->zfx2_vram, 0x4000 + 2 * (cy * 64 + cx), cx < 4 ? 0 : 2);
        }
    put16(s->zfx2_cram, 2, 0x001F);
    put16(s->zfx2_cram, 4, 0x03E0);
    // The low byte is layer 0's priority and the high byte layer 1's, so layer 1 (5) goes over
    // layer 0 (3).
    s.reg(0xF8, 5 << 8 | 3);
}

void colour_offset(vt::snap &s) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0xF8, 1);
    memset(s->zfx2_vram + 32, 0x11, 32);
    for (uint32_t i = 0; i < 64 * 64; i++) put16(s->zfx2_vram, 0x2000 + 2 * i, 1);
    put16(s->zfx2_cram, 2, 10 | 20 << 5 | 30 << 10);
    s.reg(0x110, 0x0001);
    s.reg(0x114, 16);
    // -200 as nine-bit two's complement: 512 - 200 = 312, or 0x138. The base colour is 80, 160,
    // 240, so the sums are 96, -40 and 270, leaving the 0 to 255 range at both ends.
    s.reg(0x116, 0x200 - 200);
    s.reg(0x118, 30);
}

void half_transparency(vt::snap &s) {
    vt::cmd red;
    red.ctrl = 4;
    red.mode = 0x00C0;
    red.colour = 0x801F;
    red.xa = 0, red.ya = 0, red.xb = 19, red.yb = 0, red.xc = 19, red.yc = 19, red.xd = 0, red.yd = 19;
    vt::cmd blue = red;
    blue.mode = 0x00C3;
    blue.colour = 0xFC00;
    blue.xa = blue.xd = 10, blue.xb = blue.xc = 29;
    // Blue covers 10 to 29 both ways and overlaps red in 10 to 19. The shadow, 5 to 14, lies
    // wholly inside red and crosses blue in 10 to 14. List order matters, since the later shapes
    // blend with what is already drawn.
    blue.ya = blue.yb = 10, blue.yc = blue.yd = 29;
    vt::cmd shadow = red;
    shadow.mode = 0x00C1;
    shadow.xa = shadow.xd = 5, shadow.xb = shadow.xc = 14;
    shadow.ya = shadow.yb = 5, shadow.yc = shadow.yd = 14;
    vt::write_cmd(s.s, 0, red);
    vt::write_cmd(s.s, 32, blue);
    vt::write_cmd(s.s, 64, shadow);
    vt::write_cmd(s.s, 96, vt::end_cmd());
}

void widened(vt::snap &s) {
    cell_layer(s);
    vt::cmd green;
    green.ctrl = 4;
    green.mode = 0x00C0;
    green.colour = 0x83E0;
    // The box spans x = -20 to -11, wholly left of column 0 but within the 32 set in wide_x below.
    green.xa = -20, green.ya = 0, green.xb = -11, green.yb = 0, green.xc = -11, green.yc = 9, green.xd = -20, green.yd = 9;
    vt::write_cmd(s.s, 0, green);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    s->wide_x = 32;
    s->scene_wide = 1;
}

void sprites_over_layers(vt::snap &s) {
    cell_layer(s);
    // Raises the sprites from base's priority 1 to 2, above the cell layer's 1.
    s.reg(0xF0, 0x0202);
    vt::cmd box;
    box.ctrl = 4;
    box.mode = 0x00C0;
    box.colour = 0x801F;
    box.xa = box.xd = 50, box.xb = box.xc = 59, box.ya = box.yb = 40, box.yc = box.yd = 49;
    vt::write_cmd(s.s, 0, box);
    vt::cmd line;
    line.ctrl = 6;
    line.mode = 0x00C0;
    line.colour = 0xFFE0;
    line.xa = 70, line.ya = 20, line.xb = 130, line.yb = 45;
    vt::write_cmd(s.s, 32, line);
    vt::cmd poly = line;
    poly.ctrl = 5;
    poly.xa = 200, poly.ya = 100, poly.xb = 240, poly.yb = 110, poly.xc = 230, poly.yc = 150, poly.xd = 195, poly.yd = 140;
    vt::write_cmd(s.s, 64, poly);
    vt::write_cmd(s.s, 96, vt::end_cmd());
}

void bank_sprite(vt::snap &s) {
    cell_layer(s);
    s.reg(0xE0, 0x0001);
    s.reg(0xE6, 0x0010);
    // Four priorities, one per byte, low byte first: 0, 0, 0, 3. The top three bits of the
    // sprite's colour word hold 3 and select the last one.
    s.reg(0xF0, 0x0000), s.reg(0xF2, 0x0300);
    const uint8_t tex[8] = {0x12, 0x30, 0x00, 0x00, 0x45, 0x60, 0x00, 0x00};
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    vt::cmd c;
    c.mode = 0x0080;
    c.colour = 3 << 13 | 0x0050;
    c.srca = 0x1000 / 8;
    c.size = 1 << 8 | 2;
    c.xa = 40, c.ya = 30;
    vt::write_cmd(s.s, 0, c);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    // Texels 1 to 6 are added to the bank 0x50 and to the 256 entries that register 0xE6 sets, so
    // texel 1 reads entry 337.
    for (uint32_t t = 1; t < 7; t++) put16(s->zfx2_cram, 2 * (256 + 0x50 + t), t | (t * 3) << 5 | 7 << 10);
}

void colour_calculation(vt::snap &s) {
    // Must run first: the writes below replace its two colours and swap its priority order,
    // putting layer 0 (4) over layer 1 (2).
    two_layers(s);
    put16(s->zfx2_cram, 2, 31);
    put16(s->zfx2_cram, 4, 31 << 10);
    s.reg(0xF8, 2 << 8 | 4);
    s.reg(0xEC, 0x0001);
    s.reg(0x108, 8);
}

void whole_and_half_pixel_scroll(vt::snap &s) {
    cell_layer(s);
    s.reg(0x70, 7), s.reg(0x74, 2);
    s.reg(0x110, 0x0001), s.reg(0x114, 8);
    // Layer 1 with half a pixel of scroll, behind layer 0's transparent pixels.
    s.reg(0x20, 0x0003);
    s.reg(0x32, 0x8000);
    s.reg(0x44, 0x0101), s.reg(0x46, 0x0101);
    s.reg(0x80, 0), s.reg(0x82, 0x8000);
    s.reg(0xF8, 2 << 8 | 1);
}

void back_colour_per_line(vt::snap &s) {
    // Nothing drawn: the back colour shows, one RGB555 word per line from 0x40000.
    s.reg(0xAC, 0x8000 | 0x0002);
    // The table address is split over two registers and counts words: 0x0002 above 0x0000 is word
    // 0x20000, byte 0x40000.
    s.reg(0xAE, 0x0000);
    for (uint32_t y = 0; y < 256; y++) put16(s->zfx2_vram, 0x40000 + 2 * y, 0x8000 | (y & 31) | ((y >> 3) & 31) << 10);
}

// The benchmark's frame: 1,000 sprites of 16 x 16 texels over four cell layers.
void busy(vt::snap &snap) {
    gfx_snapshot *s = snap.s;
    uint8_t *r = s->zfx2_regs;
    put16(r, 0x20, 0x000F);
    put16(r, 0x28, 0x1010);
    for (int l = 0; l < 4; l++) put16(r, 0x30 + 2 * (uint32_t)l, 0x8000);
    put16(r, 0x40, 0x0101), put16(r, 0x42, 0x0101);
    put16(r, 0x44, 0x0202), put16(r, 0x46, 0x0202);
    put16(r, 0x48, 0x0303), put16(r, 0x4A, 0x0303);
    put16(r, 0x4C, 0x0404), put16(r, 0x4E, 0x0404);
    put16(r, 0x70, 13), put16(r, 0x80, 27), put16(r, 0x90, 5), put16(r, 0x94, 9);
    // Layers 0 to 3 get priorities 1 to 4, and the sprites get 5 on the next line, above them all.
    put16(r, 0xF8, 0x0201), put16(r, 0xFA, 0x0403);
    put16(r, 0xE0, 0x0020), put16(r, 0xF0, 0x0505);
    put16(r, 0xEC, 0x0002), put16(r, 0x108, 0x0800);
    // Starts at 32 to keep tile 0 zero and stops at 0x1000, below the first map at 0x2000.
    for (uint32_t i = 32; i < 64 * 64; i++) s->zfx2_vram[i] = (uint8_t)(i * 7 + (i >> 5));
    for (uint32_t page = 1; page <= 4; page++)
        for (uint32_t i = 0; i < 64 * 64; i++) put16(s->zfx2_vram, page * 0x2000 + 2 * i, 1 + (i * 13 + page) % 60);
    for (uint32_t i = 0; i < 2048; i++) put16(s->zfx2_cram, 2 * i, (i * 37) & 0x7FFF);
    for (uint32_t i = 0; i < 0x10000; i++) s->zfx1_vram[0x20000 + i] = (uint8_t)(i * 5 + 3);
    for (uint32_t k = 0; k < 16; k++) put16(s->zfx1_vram, 0x10000 + 2 * k, 0x8000 | (k * 2) | (31 - k) << 10);
    // The commands fill bytes 0 to 31,999, clear of the colour table at 0x10000 and the texels at
    // 0x20000. Link words are not written and rely on being zero already.
    for (int n = 0; n < 1000; n++) {
        uint32_t a = 32 * (uint32_t)n;
        uint8_t *v = s->zfx1_vram;
        // x runs from -10 to 329 and y from -8 to 231, so some sprites cross the screen's edges.
        int x = (n * 37) % 340 - 10, y = (n * 53) % 240 - 8;
        int sz = 16 + (n % 3) * 8;
        put16(v, a + 0, 0x0002);
        put16(v, a + 4, 0x0088);
        put16(v, a + 6, 0x10000 / 8);
        put16(v, a + 8, (0x20000 + (uint32_t)(n % 64) * 128) / 8);
        put16(v, a + 10, 2 << 8 | 16);
        // Every fifth sprite is tilted by 4 pixels. For n = 0 (x = -10, y = -8, sz = 16) the
        // corners are (-6,-8), (6,-4), (2,8) and (-10,4); the others stay upright squares.
        int dx = n % 5 == 0 ? 4 : 0;
        const int16_t xy[8] = {(int16_t)(x + dx), (int16_t)y, (int16_t)(x + sz), (int16_t)(y + dx),
                               (int16_t)(x + sz - dx), (int16_t)(y + sz), (int16_t)x, (int16_t)(y + sz - dx)};
        for (int k = 0; k < 8; k++) put16(v, a + 12 + 2 * (uint32_t)k, (uint16_t)xy[k]);
    }
    put16(s->zfx1_vram, 32 * 1000, 0x8000);
}

}  // namespace

// The tests use the names as golden picture file names and look two of them up by text, so
// renaming a row affects both. A row may fill all three scales with no closing 0, so a reader must
// also stop after three.
const scene scenes[] = {
    {"lookup_table_sprite", lookup_table_sprite, {1, 2, 0}},
    {"direct_colour_and_flip", direct_and_flip, {1, 3, 0}},
    {"scrolled_cell_layer", scrolled_cells, {1, 2, 0}},
    {"two_layers_by_priority", two_layers, {1, 0, 0}},
    {"colour_offset", colour_offset, {1, 0, 0}},
    {"half_transparency_and_shadow", half_transparency, {1, 2, 0}},
    {"widened_columns", widened, {2, 1, 0}},
    {"sprites_lines_over_layers", sprites_over_layers, {1, 0, 0}},
    {"bank_sprite_through_sprite_type", bank_sprite, {1, 0, 0}},
    {"colour_calculation_ratio", colour_calculation, {1, 0, 0}},
    {"whole_and_half_pixel_scroll", whole_and_half_pixel_scroll, {1, 2, 3}},
    {"back_colour_per_line", back_colour_per_line, {1, 2, 0}},
    {"busy_frame", busy, {1, 4, 0}},
};
const int scene_count = (int)(sizeof scenes / sizeof scenes[0]);

}  // namespace vks
