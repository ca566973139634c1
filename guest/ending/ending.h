// Fixed addresses of the ending module ENDING.BIN (loaded at 0x06060000): its image, its variables
// (which lie inside the image, after the code and data), the kernel RAM it writes, every code address
// its routines call, jump to or install (F_XXXXXXXX, named after the address) and the saves lists of its
// routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace ending {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x0606B1E4u;  // 45,540 bytes

// Kernel RAM the module entry writes: the slot flags of the reached endings and the save-block flags.
constexpr uint32_t MESSAGE_DATA = 0x060F8000u;  // the message block the game modules load
constexpr uint32_t PICTURE_FILE = 0x00200000u;  // low work RAM: where the scenes load their file
constexpr uint32_t LAYER0_VRAM = 0x25E00000u, LAYER1_VRAM = 0x25E40000u;

// Message window variables.
constexpr uint32_t CAPTION_REQUEST = 0x0606B0B0u;    // u16: bit 15 new; low bits the caption number
constexpr uint32_t MENU_MASK = 0x0606B0B2u;          // u16: hidden-line mask of the posted menu
constexpr uint32_t MENU_REQUEST = 0x0606B0B4u;       // u16: bit 15 new; low bits the menu number
constexpr uint32_t DIALOGUE_QUEUE = 0x0606B0B6u;     // 5 x u16: message numbers, bit 15 not started
constexpr uint32_t CAPTION_TABLE = 0x0606B0C0u;      // u32
constexpr uint32_t MENU_TABLE = 0x0606B0C4u;         // u32
constexpr uint32_t DIALOGUE_TABLE = 0x0606B0C8u;     // u32 (the file's value)
constexpr uint32_t GLYPH_TABLE = 0x0606B0CCu;        // u32: the glyph pattern table of the text
constexpr uint32_t PORTRAIT_X = 0x0606B1B4u;         // 3 x s16: portrait x per speaker
constexpr uint32_t PORTRAIT_FRAMES = 0x0606B1BAu;    // s16 rows of three: frame by row and phase
constexpr uint32_t PORTRAIT_CODES = 0x0606B0ACu;     // 7 halfwords per portrait code
constexpr uint32_t PORTRAIT_PATTERNS = 0x0606B09Cu;  // 16-byte rows: u32 +0 the pattern table

// Epilogue variables and texts.
constexpr uint32_t EPI_PAGE_TASK = 0x0606B0D0u;    // u32: the text-page task
constexpr uint32_t EPI_SCROLL_TASK = 0x0606B0D4u;  // u32: the closing-text task
constexpr uint32_t EPI_STATE = 0x0606B0D8u;        // u16: 0..51
constexpr uint32_t EPI_RESULT = 0x0606B0DAu;       // s16
constexpr uint32_t EPI_TIMER = 0x0606B0DCu;        // s16
constexpr uint32_t EPI_FADE_IN = 0x0606B0E0u;      // u32: the last fade-in's block
constexpr uint32_t EPI_FADE_OUT = 0x0606B0E4u;     // u32: the last fade-out's block
constexpr uint32_t ROLL_TEXT = 0x06063580u;        // the staff roll (16-bit codes)
constexpr uint32_t CLOSING_TEXT = 0x06066C1Eu;     // the closing text

// Variant 0.
constexpr uint32_t V0_LAYER0_TASK = 0x0606B0E8u, V0_LAYER1_TASK = 0x0606B0ECu;
constexpr uint32_t V0_STATE = 0x0606B0F0u, V0_RESULT = 0x0606B0F2u, V0_TIMER = 0x0606B0F4u;
constexpr uint32_t V0_SCROLL_ON = 0x0606B0F6u;
constexpr uint32_t V0_FADE_OUT = 0x0606B0FCu, V0_PALETTE_FADE = 0x0606B104u, V0_ROLL_TASK = 0x0606B108u;
constexpr uint32_t V0_FILE_NAME = 0x0606A174u, V0_CAPTIONS = 0x0606A508u;
// Variant 1.
constexpr uint32_t V1_LAYER0_TASK = 0x0606B10Cu, V1_LAYER1_TASK = 0x0606B110u;
constexpr uint32_t V1_PICTURE_TASK = 0x0606B114u, V1_PAIR_A = 0x0606B118u, V1_PAIR_B = 0x0606B11Cu;
constexpr uint32_t V1_STATE = 0x0606B120u, V1_RESULT = 0x0606B122u, V1_TIMER = 0x0606B124u;
constexpr uint32_t V1_SCROLL_ON = 0x0606B126u;
constexpr uint32_t V1_FADE_OUT = 0x0606B12Cu, V1_PALETTE_FADE = 0x0606B134u, V1_ROLL_TASK = 0x0606B138u;
constexpr uint32_t V1_FILE_NAME = 0x0606A180u;
// Variants 2 and 3.
constexpr uint32_t V23_SCROLL_TASK = 0x0606B13Cu, V23_SLIDE_TASK = 0x0606B140u;
constexpr uint32_t V23_STATE = 0x0606B144u, V23_RESULT = 0x0606B146u, V23_TIMER = 0x0606B148u;
constexpr uint32_t V23_SLIDE_ON = 0x0606B14Au, V23_ALTERNATE = 0x0606B14Cu;
constexpr uint32_t V23_FADE_OUT = 0x0606B154u, V23_FADE_IN = 0x0606B158u;
constexpr uint32_t V23_PALETTE_FADE = 0x0606B15Cu, V23_ROLL_TASK = 0x0606B160u;
constexpr uint32_t V23_FILE_NAME = 0x0606A18Cu, V23_CAPTIONS = 0x0606AB28u;
// Variant 4.
constexpr uint32_t V4_SCROLL_TASK = 0x0606B164u, V4_SLIDE_TASK = 0x0606B168u;
constexpr uint32_t V4_STATE = 0x0606B16Cu, V4_RESULT = 0x0606B16Eu, V4_TIMER = 0x0606B170u;
constexpr uint32_t V4_SLIDE_ON = 0x0606B172u;
constexpr uint32_t V4_FADE_OUT = 0x0606B178u, V4_FADE_IN = 0x0606B17Cu;
constexpr uint32_t V4_PALETTE_FADE = 0x0606B180u, V4_ROLL_TASK = 0x0606B184u;
constexpr uint32_t V4_FILE_NAME = 0x0606A198u;
// Variants 5 and 6.
constexpr uint32_t V56_LAYER0_TASK = 0x0606B188u, V56_LAYER1_TASK = 0x0606B18Cu,
                   V56_RISING_TASK = 0x0606B190u;
constexpr uint32_t V56_STATE = 0x0606B194u, V56_RESULT = 0x0606B196u, V56_TIMER = 0x0606B198u;
constexpr uint32_t V56_MOVE_ON = 0x0606B19Au, V56_ALTERNATE = 0x0606B19Cu;
constexpr uint32_t V56_FADE_OUT = 0x0606B1A4u, V56_FADE_IN = 0x0606B1A8u;
constexpr uint32_t V56_PALETTE_FADE = 0x0606B1ACu, V56_ROLL_TASK = 0x0606B1B0u;
constexpr uint32_t V56_FILE_NAME = 0x0606A1A4u, V56_CAPTIONS = 0x0606B08Cu;

// The variants, the epilogue and the palette fades.
constexpr uint32_t F_06060000 =
    0x06060000u;  // the module's first entry (a plain return): the portrait colours' load
constexpr uint32_t F_06061840 = 0x06061840u;  // variant 0
constexpr uint32_t F_06061D3C = 0x06061D3Cu;  // variant 1
constexpr uint32_t F_060624EC = 0x060624ECu;  // variants 2 and 3 (R4 = 0 or 1)
constexpr uint32_t F_06062A84 = 0x06062A84u;  // variant 4
constexpr uint32_t F_06062F98 = 0x06062F98u;  // variants 5 and 6 (R4 = 0 or 1)
constexpr uint32_t F_060610B4 = 0x060610B4u;  // the epilogue
constexpr uint32_t F_060611BC = 0x060611BCu;  // one frame of the epilogue's script
constexpr uint32_t F_06060128 = 0x06060128u;  // start a palette fade-in of step R4; R0 = its task
constexpr uint32_t F_06060152 = 0x06060152u;  // start a palette fade-out of step R4; R0 = its task
constexpr uint32_t F_0606017C = 0x0606017Cu;  // palette fade-in task
constexpr uint32_t F_06060294 = 0x06060294u;  // palette fade-out task
// The message window.
constexpr uint32_t F_060603A8 = 0x060603A8u;  // caption_table := R4
constexpr uint32_t F_060603AE = 0x060603AEu;  // glyph_table := R4
constexpr uint32_t F_060603B4 = 0x060603B4u;  // set up the window record R4
constexpr uint32_t F_060604B4 = 0x060604B4u;  // post caption R4
constexpr uint32_t F_06060514 = 0x06060514u;  // R0 = caption_request, sign-extended
constexpr uint32_t F_06060528 = 0x06060528u;  // the window's task
constexpr uint32_t F_060606F4 = 0x060606F4u;  // window: a dialogue message's start (state 0)
constexpr uint32_t F_06060844 = 0x06060844u;  // window: a dialogue control code
constexpr uint32_t F_060609EE = 0x060609EEu;  // window: the menu's lines (state 8)
constexpr uint32_t F_06060A58 = 0x06060A58u;  // window: the menu's last line, state 9
constexpr uint32_t F_06060A78 = 0x06060A78u;  // window: the menu's cursor and confirmation (state 9)
constexpr uint32_t F_06060B1C = 0x06060B1Cu;  // window: a caption page's set-up (state 16)
constexpr uint32_t F_06060B7A = 0x06060B7Au;  // window: the character delay (state 17)
constexpr uint32_t F_06060C5C = 0x06060C5Cu;  // load glyph R5 into slot R4 through the draw record R6
constexpr uint32_t F_06060C84 = 0x06060C84u;  // load the end-of-page marker into slot R4, record R5
constexpr uint32_t F_06060CC0 = 0x06060CC0u;  // draw the dialogue page
constexpr uint32_t F_06060DE0 = 0x06060DE0u;  // draw the menu
constexpr uint32_t F_06060EF2 = 0x06060EF2u;  // draw the caption's revealed characters
// The text tasks.
constexpr uint32_t F_06060FA4 = 0x06060FA4u;  // staff roll task
constexpr uint32_t F_060616BC = 0x060616BCu;  // closing-text task
constexpr uint32_t F_060617BA = 0x060617BAu;  // text-page task
// The scene tasks and scripts.
constexpr uint32_t F_060619B0 = 0x060619B0u;  // variant 0: one frame of the script
constexpr uint32_t F_06061C60 = 0x06061C60u;  // variant 0: layer-0 scroll task
constexpr uint32_t F_06061CD8 = 0x06061CD8u;  // variant 0: layer-1 scroll task
constexpr uint32_t F_06061EF8 = 0x06061EF8u;  // variant 1: one frame of the script
constexpr uint32_t F_060621FA = 0x060621FAu;  // variant 1: layer-0 scroll task
constexpr uint32_t F_0606217C = 0x0606217Cu;  // variant 1: layer-1 scroll task
constexpr uint32_t F_0606224A = 0x0606224Au;  // variant 1: descending-picture task
constexpr uint32_t F_06062300 = 0x06062300u;  // variant 1: first picture-pair task
constexpr uint32_t F_060623D0 = 0x060623D0u;  // variant 1: second picture-pair task
constexpr uint32_t F_06062588 = 0x06062588u;  // variants 2 and 3: the frame loop
constexpr uint32_t F_06062680 = 0x06062680u;  // variants 2 and 3: one frame of the script
constexpr uint32_t F_0606295C = 0x0606295Cu;  // variants 2 and 3: background-scroll task
constexpr uint32_t F_060629D4 = 0x060629D4u;  // variants 2 and 3: sliding-picture task
constexpr uint32_t F_06062C14 = 0x06062C14u;  // variant 4: one frame of the script
constexpr uint32_t F_06062E72 = 0x06062E72u;  // variant 4: background-scroll task
constexpr uint32_t F_06062EEC = 0x06062EECu;  // variant 4: sliding-picture task
constexpr uint32_t F_06063124 = 0x06063124u;  // variants 5 and 6: one frame of the script
constexpr uint32_t F_060633FC = 0x060633FCu;  // variants 5 and 6: layer-1 scroll task
constexpr uint32_t F_06063472 = 0x06063472u;  // variants 5 and 6: layer-0 scroll task
constexpr uint32_t F_060634C2 = 0x060634C2u;  // variants 5 and 6: rising-picture task

// Saves lists, in push order.
constexpr sh2_saves SAVES_06060004{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06060128{SH2_PR, 4};   // and 06060152: R4 comes back as the step
constexpr sh2_saves SAVES_0606017C{14, SH2_PR};  // and 06060294
constexpr sh2_saves SAVES_060603B4{14, SH2_PR};
constexpr sh2_saves SAVES_06060528{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and three words of locals
constexpr sh2_saves SAVES_06060C5C{};  // continues in the kernel's glyph routine
constexpr sh2_saves SAVES_06060C84{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060CC0{14, 13, 12, 11, SH2_PR};            // the dialogue page
constexpr sh2_saves SAVES_06060DE0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the menu
constexpr sh2_saves SAVES_06060EF2{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06060FA4{14, 13, 8, SH2_PR};  // and 060616BC
constexpr sh2_saves SAVES_060617BA{14, SH2_PR};
constexpr sh2_saves SAVES_060610B4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // every scene routine and script
constexpr sh2_saves SAVES_06062300{14, SH2_PR};                        // every picture task
constexpr sh2_saves SAVES_06061C5E{14};  // the frame of the routine before it: R14 is left to pop
constexpr sh2_saves SAVES_06063572{14};  // the rising picture's frame after PR came back

// The frame loop that the epilogue and every variant run with their own state word, result word and
// script step (entered with the routine's frame pushed; it pops that frame when it returns). `base` is
// the loop's address in its routine, from which its return points are counted.
struct scene_loop {
    uint32_t state, result, script, base;
};
enum : uint32_t {
    LOOP_START,       // the words set to 0, done = 0
    LOOP_START_TEST,  // the START test, done in R13
    LOOP_RESULT,      // the test of the script step's result in R0, done in R13
};
}  // namespace ending

void ending_frame_loop(sh2_ctx *c, const ending::scene_loop &k, uint32_t from);
