// The scenes the renderer tests and benchmarks draw, written once: the OpenGL tests set up their
// frames with them, the Vulkan test draws the list below on both renderers and compares, and the
// benchmarks time the busy frame.
#pragma once
#include "video/video_fixture.h"

namespace vt {

// The common registers: display on at 320 x 224, RGB sprites, sprite priorities 1; an empty list.
void base(snap &s);

// Cell layer 0: 16 colours, one-word names, 1 x 1 characters; every plane shows the page at 0x2000.
// Character k (1..4) has pixel ((x + y + k) & 7) + 1; cell (cx, cy) shows character 1 + ((cx + cy) & 3).
void cell_layer(snap &s);
// The pixel value (1..8) of the cell pattern at layer position (lx, ly), and its RGB555 colour.
uint32_t cell_value(int lx, int ly);
uint32_t cell_colour(uint32_t p);
// The cell pattern on layer 1 too (same page); layer 0 takes its colours from colour-RAM offset 256
// (other_colour), so the two layers tell apart.
uint32_t other_colour(uint32_t p);
void two_cell_layers(snap &s, uint32_t prio0, uint32_t prio1);
// The back colour as one RGB555 word at VRAM 0x7E000.
void back_colour(snap &s, uint32_t c);
constexpr uint32_t GREEN = 31 << 5;
// Layer 0 showing colour 1 (c555) everywhere.
void flat_layer(snap &s, uint32_t c555);
// Layer 0 showing colour 1 (red) everywhere, layer 1 colour 2 (green) but for its first gap cells
// of each row, at priorities 3 and 5.
void two_layers(snap &s, uint32_t gap = 4);

// A flat polygon over (x0, y0)..(x1, y1) with the colour word value.
cmd polygon(int x0, int y0, int x1, int y1, uint32_t value);
// The colours of the sprite scenes' textures: lookup-table entry k, direct texel (x, y).
uint32_t lut_colour(uint32_t k);
uint32_t direct(uint32_t x, uint32_t y);

// Scenes (on top of base).
void lookup_table_sprite(snap &s);  // 8 x 2 4-bit texels through a 16-entry table at (10, 20)
void direct_and_flip(snap &s);      // an 8 x 4 direct-colour sprite at (100, 50), flipped at (100, 60)
void scrolled_cells(snap &s);       // cell_layer scrolled by (5, 3)
void whole_pixel_scroll(snap &s);   // cell_layer scrolled by (7, 2), colour offset A on it
void colour_offset(snap &s);        // flat_layer (80, 160, 240) with offset A (16, -200, 30)
void half_transparency(snap &s);    // a red square, a half-transparent blue one over it
void widened(snap &s);              // cell_layer, 32 widened columns, a green square at x -20
void box_over_layer(snap &s);       // cell_layer, a red box at (50, 40) with sprite priority 2
cmd bank_sprite_cmd();              // the bank sprite's command (priority bits 3, bank 0x50)
void bank_sprite(snap &s);          // sprite type 1, a bank sprite at (40, 30) over cell_layer
void colour_calculation(snap &s, uint32_t gap = 4);  // two_layers, layer 0 on top mixed at ratio 8

// A scene drawn by both renderers, at up to three internal scales (0 ends the list).
struct scene {
    const char *name;
    void (*make)(snap &s);
    int scales[3];
};
extern const scene scenes[];
extern const int scene_count;
// The benchmarks' frame: 1,000 sprites of 16 x 16 texels over four cell layers.
void busy(snap &s);

}  // namespace vt
