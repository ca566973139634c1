// Fixed addresses of the experience module EXP.BIN (loaded at 0x06060000): its image, its data, its
// variables, the code addresses its routines call or hand on, and the saves lists of its routines.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace xp {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060637D4u;  // 14,292 bytes; the variables follow

// Module data (image).
constexpr uint32_t STATE_TABLE = 0x060601B4u;  // s16 x 12: state code offsets from STATE_BASE
constexpr uint32_t STATE_BASE = 0x060601A4u;
constexpr uint32_t PICTURE_1 = 0x06062008u;  // background picture names by character number 1..5
constexpr uint32_t PICTURE_2 = 0x06061FD8u;
constexpr uint32_t PICTURE_3 = 0x06061FE4u;
constexpr uint32_t PICTURE_4 = 0x06061FF0u;
constexpr uint32_t PICTURE_5 = 0x06061FFCu;
constexpr uint32_t LEVEL_LABEL = 0x06062014u;  // 16-bit codes of the page's labels
constexpr uint32_t EXP_LABEL = 0x06062020u;
constexpr uint32_t VALUE6_LABEL = 0x0606202Au;
constexpr uint32_t VALUE10_LABEL = 0x06062030u;
constexpr uint32_t POINTS_LABEL = 0x06062036u;
constexpr uint32_t POINTS_TAIL = 0x06062042u;  // the text behind the points left
constexpr uint32_t QUESTION = 0x06062050u;     // the confirmation's question and two answers
constexpr uint32_t ANSWER_1 = 0x0606206Cu;
constexpr uint32_t ANSWER_2 = 0x06062074u;
constexpr uint32_t ROW_LABEL_0 = 0x0606207Au;  // the six attribute labels, 10 bytes apart
constexpr uint32_t ROW_LABEL_1 = 0x06062084u;
constexpr uint32_t ROW_LABEL_2 = 0x0606208Eu;
constexpr uint32_t ROW_LABEL_3 = 0x06062098u;
constexpr uint32_t ROW_LABEL_4 = 0x060620A2u;
constexpr uint32_t ROW_LABEL_5 = 0x060620ACu;
constexpr uint32_t POSITION_CHARS = 0x060620B8u;  // s16 x 5: join_position_chars
constexpr uint32_t CHAR_POSITIONS = 0x060620C2u;  // s16 per character number: join_char_positions
constexpr uint32_t JOIN_PICTURE = 0x060620D0u;    // the joining screen's background picture name
constexpr uint32_t TITLE_TEXT = 0x060620DCu;      // 16-bit codes: the joining screen's title
constexpr uint32_t BLINK_TEXT = 0x060620F8u;      // 16-bit codes: a waiting panel's blinking text
constexpr uint32_t PORTRAIT_SET = 0x06062110u;    // the five-portrait file's name
constexpr uint32_t SLOT_LABELS = 0x06062154u;     // u32 x 2: slot label strings of slots 1 and 2
constexpr uint32_t NAMES = 0x060624E0u;           // u32 per character number: name string
constexpr uint32_t PORTRAIT_NAMES = 0x060627CCu;  // u32 per character number: portrait file name
constexpr uint32_t PARAMS = 0x060628B0u;          // u32 per character number: parameter block

// Module variables of the experience screen.
constexpr uint32_t PANEL_TASK = 0x060637D4u;  // u32 task records of the page
constexpr uint32_t PORTRAIT_TASK = 0x060637D8u;
constexpr uint32_t LABEL_TASK = 0x060637DCu;
constexpr uint32_t NAME_TASK = 0x060637E0u;
constexpr uint32_t LEVEL_TASK = 0x060637E4u;
constexpr uint32_t EXP_TASK = 0x060637E8u;
constexpr uint32_t VALUE6_TASK = 0x060637ECu;
constexpr uint32_t VALUE10_TASK = 0x060637F0u;
constexpr uint32_t POINTS_TASK = 0x060637F4u;
constexpr uint32_t ROW_TASKS = 0x060637F8u;  // u32 x 6
constexpr uint32_t CONFIRM_TASK = 0x06063810u;
constexpr uint32_t STATE = 0x06063814u;       // s16 exp_state, 0..11
constexpr uint32_t RESULT = 0x06063816u;      // s16 exp_result: 0, 1 a pad joined, -1 combination
constexpr uint32_t PAGE_PHASE = 0x0606381Au;  // s16 exp_page_phase: 0 entering, 1 menu, 2 confirm, 3 leaving
constexpr uint32_t SLOT = 0x0606381Cu;        // s16 exp_slot, 1..3
constexpr uint32_t RECORD = 0x06063820u;      // u32 exp_record: the slot's character record
constexpr uint32_t CURSOR = 0x06063824u;      // s16 exp_cursor: attribute row 0..5
constexpr uint32_t FADE_IN = 0x06063828u;     // u32 fade tasks of the page
constexpr uint32_t FADE_OUT = 0x0606382Cu;
constexpr uint32_t CHOICE = 0x06063830u;             // s16 exp_choice: the confirmation's answer
constexpr uint32_t PAD = 0x06063832u;                // pad_record copy of the page's pad
constexpr uint32_t PAD_PRESSED = 0x06063836u;        // its newly pressed word
constexpr uint32_t REPEAT = 0x0606383Au;             // key_repeat_record of UP and DOWN
constexpr uint32_t JOIN_PAD = 0x06063844u;           // s8 exp_join_pad: the pad that joined
constexpr uint32_t PORTRAIT_FILE = 0x06063848u;      // u32: the portrait file's load address
constexpr uint32_t PORTRAIT_PATTERNS = 0x0606384Cu;  // u32: its pattern table
constexpr uint32_t PORTRAIT_PALETTE = 0x06063850u;   // u32: its palette
constexpr uint32_t PORTRAIT_LOAD = 0x00280000u;      // low work RAM: where portrait files are loaded

// Module variables of the joining screen.
constexpr uint32_t TITLE_TASK = 0x06063854u;
constexpr uint32_t CURSOR_TASKS = 0x06063858u;  // u32 x 2: join_cursor_tasks
constexpr uint32_t PANEL_TASKS = 0x06063860u;   // u32 x 2: join_panel_tasks
constexpr uint32_t JOIN_STATE = 0x06063868u;    // s16 join_state, 0..8
constexpr uint32_t JOIN_RESULT = 0x0606386Au;   // s16 join_result: 0, -1 combination
constexpr uint32_t JOIN_INPUT = 0x0606386Eu;    // s16 join_input: nonzero = the cursor tasks read pads
constexpr uint32_t JOINING_PAD = 0x06063870u;   // s16 join_pad
constexpr uint32_t PORTRAITS = 0x06063874u;     // u32 x 5: join_portraits (zfx1 VRAM)
constexpr uint32_t JOIN_FADE_IN = 0x06063888u;
constexpr uint32_t JOIN_FADE_OUT = 0x0606388Cu;
constexpr uint32_t VARS_END = 0x06063890u;
constexpr uint32_t PORTRAIT_VRAM = 0x25C60000u;  // zfx1 VRAM: the five joining portraits, 0x6200 apart

// Code.
constexpr uint32_t F_06060004 = 0x06060004u;  // the module's main loop after the entry stub
constexpr uint32_t F_06060040 = 0x06060040u;  // experience screen; R0 = 0, 1 a pad joined, -1
constexpr uint32_t F_0606016C = 0x0606016Cu;  // experience state machine; R0 = 1 when no slot is left
constexpr uint32_t F_060606F4 = 0x060606F4u;  // its menu state after the join test
constexpr uint32_t F_060608BC = 0x060608BCu;  // join test; R0 = 1 when a pad joined
constexpr uint32_t F_06060918 = 0x06060918u;  // page tasks: panels
constexpr uint32_t F_060609A8 = 0x060609A8u;  // portrait
constexpr uint32_t F_060609EE = 0x060609EEu;  // portrait task's tail
constexpr uint32_t F_06060A06 = 0x06060A06u;  // slot label
constexpr uint32_t F_06060A56 = 0x06060A56u;  // name
constexpr uint32_t F_06060AD0 = 0x06060AD0u;  // level
constexpr uint32_t F_06060B70 = 0x06060B70u;  // experience
constexpr uint32_t F_06060C28 = 0x06060C28u;  // value at record +6
constexpr uint32_t F_06060CC8 = 0x06060CC8u;  // value at record +10
constexpr uint32_t F_06060D80 = 0x06060D80u;  // points-left count
constexpr uint32_t F_06060DC6 = 0x06060DC6u;  // points left
constexpr uint32_t F_06060EAE = 0x06060EAEu;  // confirmation box
constexpr uint32_t F_06060FD6 = 0x06060FD6u;  // attribute row
constexpr uint32_t F_0606129E = 0x0606129Eu;  // attribute gauge of the row task R4
constexpr uint32_t F_06061424 = 0x06061424u;  // attribute cap of the character record R4
constexpr uint32_t F_060614F0 = 0x060614F0u;  // joining screen for pad R4; R0 = 0 or -1
constexpr uint32_t F_060615F8 = 0x060615F8u;  // joining state machine; R0 = 1 when done
constexpr uint32_t F_06061F64 = 0x06061F64u;  // joining portraits loader
constexpr uint32_t F_06061990 = 0x06061990u;  // joining tasks: title
constexpr uint32_t F_06061A56 = 0x06061A56u;  // cursor
constexpr uint32_t F_06061B2C = 0x06061B2Cu;  // cursor task's tail: choice state R5 when T
constexpr uint32_t F_06061B94 = 0x06061B94u;  // cursor task: the normalisation after the other-pad test
constexpr uint32_t F_06061C5E = 0x06061C5Eu;  // cursor task: a step after the availability test
constexpr uint32_t F_06061CA6 = 0x06061CA6u;  // panel
constexpr uint32_t F_06061EA6 = 0x06061EA6u;  // panel task's tail: name text and portrait

constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, SH2_PR};  // 06060004 pushes from R13 on
constexpr sh2_saves SAVES_06060040{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0606016C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 4-byte local word
constexpr sh2_saves SAVES_060608BC{14, SH2_PR};
constexpr sh2_saves SAVES_06060918{SH2_PR};  // and an 8-byte rectangle
constexpr sh2_saves SAVES_060609A8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060A06{14};  // the draw is a tail jump
constexpr sh2_saves SAVES_06060A56{14};
constexpr sh2_saves SAVES_06060AD0{14, SH2_PR};  // the four label-and-number tasks
constexpr sh2_saves SAVES_06060DC6{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060EAE{14, 13, 12, SH2_PR};          // and an 8-byte rectangle
constexpr sh2_saves SAVES_06060FD6{14, 13, 12, SH2_PR};          // and 20 bytes of locals
constexpr sh2_saves SAVES_0606129E{14, 13, 12, 11, 10, SH2_PR};  // and a 16-byte vertex array
constexpr sh2_saves SAVES_060614F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060615F8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06061F64{14, 13, 12, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06061990{14, SH2_PR};  // and an 8-byte rectangle
constexpr sh2_saves SAVES_06061A56{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06061CA6{14, 13, 12, 11, SH2_PR};  // and an 8-byte rectangle
}  // namespace xp
