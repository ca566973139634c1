// Fixed addresses of the versus start module VSTART.BIN (loaded at 0x06060000): its image, its
// variables, the kernel variables its routines share with the versus modules, every code address its
// routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the saves lists of its
// frame-building routines. Module data arrive with the image from the disc; the routines read them
// from guest memory at every use.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace vst {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t VARS = 0x0607366Cu;       // the module's variables, inside the loaded file
constexpr uint32_t IMAGE_END = 0x06073988u;  // 80,264 bytes

// Module data (image).
constexpr uint32_t BACKGROUND_NAME = 0x060693D0u;  // the background bitmap's file name

// Module variables.
constexpr uint32_t MENU_ROW4_PLAYER = 0x0607367Cu;  // s8: the player who confirmed menu row 4

// Where the main routine loads its fonts and background.
constexpr uint32_t ASCII_FONT_VRAM = 0x25C08000u;  // zfx1 VRAM + 0x8000: the 8x8 ASCII font
constexpr uint32_t TEXT_FONT = 0x060E4000u;        // the text font of the screens
constexpr uint32_t BACKGROUND_WORDS = 320;         // the background: words per row, rows
constexpr uint32_t BACKGROUND_ROWS = 224;

// Code: the module's screens.
constexpr uint32_t F_06060140 = 0x06060140u;  // versus start menu
constexpr uint32_t F_0606092C = 0x0606092Cu;  // slot selection screen
constexpr uint32_t F_06064668 = 0x06064668u;  // attribute point distribution
constexpr uint32_t F_06064738 = 0x06064738u;  // stage choice screen
constexpr uint32_t F_06064B64 = 0x06064B64u;  // key assignment screen
constexpr uint32_t F_060652AC = 0x060652ACu;  // tally menu
constexpr uint32_t F_06066C0C = 0x06066C0Cu;  // the screen of menu row 4, R4 = its player
constexpr uint32_t F_06068210 = 0x06068210u;  // the screen of menu row 5

// Frames of the frame-building routines, in push order.
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060004 pushes from R12 on

// Screen variables: state word (u16), result word (s16) of each screen.
constexpr uint32_t CHOICE_STATE = 0x0607378Cu;
constexpr uint32_t CHOICE_RESULT = 0x0607378Eu;
constexpr uint32_t CHOICE_CURSOR = 0x060737AEu;  // s16: the stage entry under the cursor
constexpr uint32_t KEYS_STATE = 0x060737D8u;
constexpr uint32_t KEYS_RESULT = 0x060737DAu;
constexpr uint32_t TALLY_STATE = 0x06073804u;
constexpr uint32_t TALLY_RESULT = 0x06073806u;

// Panel texts (module data): 16-bit-code titles, 8-bit bottom lines; the key screen's player names.
constexpr uint32_t CHOICE_TITLE = 0x06069730u;
constexpr uint32_t KEYS_TITLE = 0x0606985Cu;
constexpr uint32_t KEYS_FOOT = 0x06069880u;
constexpr uint32_t KEYS_PLAYER_NAMES = 0x06071FECu;  // u32 per player index: a 16-bit-code string
constexpr uint32_t TALLY_TITLE = 0x06069A14u;
constexpr uint32_t TALLY_FOOT = 0x06069A2Eu;

constexpr uint32_t F_060647DC = 0x060647DCu;  // stage choice: per-frame routine
constexpr uint32_t F_06064B84 = 0x06064B84u;  // key assignment loop: the task-table clear's delay slot
constexpr uint32_t F_06064BAA = 0x06064BAAu;  // key assignment loop: head
constexpr uint32_t F_06064BD6 = 0x06064BD6u;  // key assignment loop: tail
constexpr uint32_t F_06064C0E = 0x06064C0Eu;  // key assignment: per-frame routine
constexpr uint32_t F_06065310 = 0x06065310u;  // tally menu: screen loop
constexpr uint32_t F_060653F0 = 0x060653F0u;  // tally menu: per-frame routine
constexpr sh2_saves SAVES_06064738{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06064B64{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06065310{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06064A10{14, SH2_PR};  // and 8 bytes for the rectangle
constexpr sh2_saves SAVES_06064EF0{14, SH2_PR};
constexpr sh2_saves SAVES_0606579C{14, SH2_PR};
// ---- Versus start menu ----
constexpr uint32_t MENU_STATE = 0x0607366Cu;      // s16
constexpr uint32_t MENU_RESULT = 0x0607366Eu;     // s16
constexpr uint32_t MENU_INPUT_ON = 0x06073672u;   // u16: 1 once the fade-in has ended
constexpr uint32_t MENU_FADE_IN = 0x06073674u;    // u32: fade_block
constexpr uint32_t MENU_FADE_OUT = 0x06073678u;   // u32: fade_block
constexpr uint32_t MENU_PAD = 0x0607367Eu;        // pad_record: the OR of all players
constexpr uint32_t MENU_REPEAT_UD = 0x06073686u;  // key_repeat_record of UP and DOWN
constexpr uint32_t MENU_REPEAT_LR = 0x06073690u;  // key_repeat_record of LEFT and RIGHT
constexpr uint32_t MENU_TITLE = 0x060693DCu;      // the title (16-bit codes)
constexpr uint32_t MENU_LABELS = 0x060694DCu;     // u32 x 7: the rows' labels (16-bit codes)
constexpr uint32_t F_060601DA = 0x060601DAu;      // menu: per-frame routine
constexpr uint32_t F_0606062C = 0x0606062Cu;      // menu: title task
constexpr uint32_t F_060606D8 = 0x060606D8u;      // menu: row task
constexpr sh2_saves SAVES_06060140{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060601DA{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0606062C{14, SH2_PR};          // and 8 bytes for the rectangle
constexpr sh2_saves SAVES_060606D8{14, 13, 12, SH2_PR};  // and 16 bytes: rectangle, number codes
// ---- Slot selection screen: loading and frame loop ----
constexpr uint32_t SELECT_NAME = 0x06069518u;       // the selection data file's name
constexpr uint32_t SELECT_COLOURS = 0x060694F8u;    // 16 colours for entries 2000..2015
constexpr uint32_t SELECT_FILE_BASE = 0x00200000u;  // low work RAM: the selection data file
constexpr uint32_t SELECT_VRAM_AT = 0x25C60000u;    // zfx1 VRAM: the selection patterns
constexpr uint32_t SELECT_PATTERN_LONGS = 5792;
constexpr uint32_t SELECT_STATE = 0x060736F4u;   // u16
constexpr uint32_t SELECT_RESULT = 0x060736F6u;  // s16
constexpr uint32_t SELECT_FILE = 0x06073708u;    // u32: the file base
constexpr uint32_t SELECT_FILE_PART0 = 0x0607370Cu;
constexpr uint32_t SELECT_FILE_PART1 = 0x06073710u;
constexpr uint32_t SELECT_VRAM = 0x06073714u;           // u32: where the patterns went
constexpr uint32_t SELECT_FILE_PALETTES = 0x06073718u;  // u32: the colour table index
constexpr uint32_t F_060609EE = 0x060609EEu;            // selection screen after its palette loop
constexpr uint32_t F_06060AE8 = 0x06060AE8u;            // selection screen: per-frame routine
constexpr sh2_saves SAVES_0606092C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// ---- Selection records and the selection screen's tasks ----
constexpr uint32_t SELECT_SLOTS = 0x0607369Cu;    // u32 x 6: the slot cursor records
constexpr uint32_t SELECT_MARKERS = 0x060736B4u;  // u32 x 6: the marker records
constexpr uint32_t SELECT_ROWS = 0x060736CCu;     // u32 x 6: the row records
constexpr uint32_t SELECT_PANEL = 0x060736E4u;
constexpr uint32_t SELECT_READOUT = 0x060736E8u;
constexpr uint32_t SELECT_MESSAGE = 0x060736ECu;
constexpr uint32_t SELECT_PROMPT = 0x060736F0u;
constexpr uint32_t F_060618D8 = 0x060618D8u;                           // slot cursor task
constexpr uint32_t F_0606218A = 0x0606218Au;                           // message box task
constexpr uint32_t F_060620D8 = 0x060620D8u;                           // cursor marker task
constexpr uint32_t F_06062284 = 0x06062284u;                           // confirmation prompt task
constexpr uint32_t F_060623B2 = 0x060623B2u;                           // selection panel task
constexpr uint32_t F_060624B8 = 0x060624B8u;                           // size readout task
constexpr uint32_t F_06062630 = 0x06062630u;                           // selection row task
constexpr sh2_saves SAVES_06061450{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr uint32_t RECORD_SIZE = 36;
constexpr uint32_t GRID_RANDOM = 47;           // the random cell of the grid
constexpr uint32_t FILE_BUDGET = 0x00100000u;  // the chosen characters' files together
// Module data.
constexpr uint32_t SELECT_SWITCH = 0x06060B30u;  // s16 x 13: state s goes to 0x06060B24 + offset
constexpr uint32_t SELECT_SWITCH_BASE = 0x06060B24u;
constexpr uint32_t ID_CPU_BYTE = 0x0607245Cu;    // s8 per id: the per-character byte of mode-2 slots
constexpr uint32_t ID_FILE_NAMES = 0x06072664u;  // u32 per id: the name of the character's file
// Module variables of the selection screen.
constexpr uint32_t SELECT_INPUT_ON = 0x060736FAu;    // u16: 1 while the cursors read the pads
constexpr uint32_t SELECT_FADE_IN = 0x060736FCu;     // u32: fade_block
constexpr uint32_t SELECT_FADE_OUT = 0x06073700u;    // u32: fade_block
constexpr uint32_t SELECT_CONFIRM_NO = 0x06073704u;  // u16: 0 yes, 1 no
// Slot cursor record fields.
constexpr uint32_t CUR_STATE = 2, CUR_PLAYER = 8, CUR_EDIT_STEP = 10, CUR_PHASE = 12, CUR_EDIT_COLUMN = 14,
                   CUR_PAD = 16, CUR_REPEAT = 24, CUR_ROW = 34, CUR_COLUMN = 36, CUR_WORK = 38;
// slot_selection row fields.
constexpr uint32_t SEL_MODE = 0, SEL_GRID = 2, SEL_VARIANT = 4, SEL_LETTER = 6, SEL_KIND = 8, SEL_LEVEL = 10;
constexpr uint32_t SEL_ROW = 12;

constexpr uint32_t F_06060B1C = 0x06060B1Cu;  // selection control: the state switch
constexpr uint32_t F_06060B4A = 0x06060B4Au;  // selection control: state 0
constexpr uint32_t F_06060B7A = 0x06060B7Au;  // selection control: state 0's search after the choice test
constexpr uint32_t F_06060BA8 = 0x06060BA8u;  // selection control: state 1
constexpr uint32_t F_06060BC0 = 0x06060BC0u;  // selection control: state 2
constexpr uint32_t F_06060BD4 = 0x06060BD4u;  // selection control: state 3
constexpr uint32_t F_06060BDE = 0x06060BDEu;  // selection control: state 4
constexpr uint32_t F_06060C30 = 0x06060C30u;  // selection control: state 5
constexpr uint32_t F_06060C36 = 0x06060C36u;  // selection control: state 6
constexpr uint32_t F_06060CCC = 0x06060CCCu;  // selection control: state 7
constexpr uint32_t F_06060CD6 = 0x06060CD6u;  // selection control: state 8
constexpr uint32_t F_06060CFE = 0x06060CFEu;  // state 8: B's return of the ready cursors
constexpr uint32_t F_06060DA8 = 0x06060DA8u;  // state 8: the "no" answer's return of the ready cursors
constexpr uint32_t F_06060DFE = 0x06060DFEu;  // state 8: back to state 3 after the return
constexpr uint32_t F_06060E5C = 0x06060E5Cu;  // selection control: state 9
constexpr uint32_t F_06060E70 = 0x06060E70u;  // selection control: state 10
constexpr uint32_t F_06060E8A = 0x06060E8Au;  // selection control: state 11, the match set-up
constexpr uint32_t F_06060EA2 = 0x06060EA2u;  // the match set-up's passes
constexpr uint32_t F_0606128E = 0x0606128Eu;  // selection control: state 12
constexpr uint32_t F_06061450 = 0x06061450u;  // the selection screen's task set-up
constexpr uint32_t F_060620A0 = 0x060620A0u;  // choice test: R4 = grid cell; R0 = 1 when it may be chosen
constexpr uint32_t F_06061708 = 0x06061708u;  // selection check: R0 = 0, or message 1, 2 or 3
constexpr uint32_t F_06061778 = 0x06061778u;  // selection check: the counting loop
constexpr uint32_t F_06061810 = 0x06061810u;  // file total of the chosen characters
constexpr uint32_t F_06061324 = 0x06061324u;  // random character within the file budget
constexpr uint32_t F_060612A4 = 0x060612A4u;  // automatic letter 1..6
constexpr uint32_t F_060620D0 = 0x060620D0u;  // R0 = 1
constexpr sh2_saves SAVES_06060AE8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 16 bytes of locals
constexpr sh2_saves SAVES_06061708{14, 13, 12, 11, 9, SH2_PR};
constexpr sh2_saves SAVES_06061810{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 4 bytes of locals
constexpr sh2_saves SAVES_06061324{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060612A4{14, 13, 12, 11, 10, SH2_PR};
constexpr uint32_t F_06061B68 = 0x06061B68u;  // row-free test: R4 = player; R0 = 1 when its row is free
constexpr uint32_t F_06061BD4 = 0x06061BD4u;  // slot editor: R4 = cursor record; R0 = 1 on leaving
constexpr sh2_saves SAVES_060618D8{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06061B68{14, 12, 11, 10, 9};
constexpr sh2_saves SAVES_06061BD4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_06060844 = 0x06060844u;  // the attract demo's match set-up
constexpr sh2_saves SAVES_06060844{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// ---- Selection rows: the row task and its columns, the character grid ----
constexpr uint32_t ROW_LABEL_OUT = 0x06071FB4u;    // 16-bit codes: the label of a slot out of the match
constexpr uint32_t ROW_LABEL_OTHER = 0x06071FBEu;  // 16-bit codes: the label of a slot in mode 2
constexpr uint32_t ROW_LABELS = 0x06071FECu;       // u32 x 6: the label of a slot in mode 1
constexpr uint32_t KIND_SHORT = 0x0606968Cu;       // u32 per option_kind: the short kind label
constexpr uint32_t KIND_LONG = 0x06069674u;        // u32 per option_kind: the long kind label
constexpr uint32_t CHAR_NAMES = 0x06072378u;       // u32 per id: the character's name (16-bit codes)
constexpr uint32_t RANDOM_NAME = 0x0606965Au;      // 16-bit codes: the name of the random cell
constexpr uint32_t ROW_SLOT = 8, ROW_CURSOR = 10, ROW_COLUMN = 12, ROW_MODE = 14, ROW_X = 16, ROW_Y = 18,
                   ROW_GLYPH = 20;
constexpr uint32_t F_060626F0 = 0x060626F0u;  // row task: columns 1 to 4 after column 0's editing form
constexpr uint32_t F_06062768 = 0x06062768u;  // row column 0, normal
constexpr uint32_t F_060627D0 = 0x060627D0u;  // row column 0, normal: the box test
constexpr uint32_t F_060627F0 = 0x060627F0u;  // row column 0, normal: inside the box
constexpr uint32_t F_06062812 = 0x06062812u;  // row column 0, editing
constexpr uint32_t F_060628E0 = 0x060628E0u;  // row column 1, normal
constexpr uint32_t F_06062A90 = 0x06062A90u;  // row column 1, editing: the character grid
constexpr uint32_t F_06062DC4 = 0x06062DC4u;  // row columns 2 and 3, normal
constexpr uint32_t F_06062F28 = 0x06062F28u;  // row column 2, editing
constexpr uint32_t F_06062FC0 = 0x06062FC0u;  // row column 3, editing
constexpr uint32_t F_060630B2 = 0x060630B2u;  // row column 4, normal
constexpr sh2_saves SAVES_06062630{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06062768{14, 13, SH2_PR};          // and 28 bytes: rectangle, text record
constexpr sh2_saves SAVES_06062810{14};                      // the word column 0's return pops last
constexpr sh2_saves SAVES_06062812{14, 13, SH2_PR};          // and 28 bytes: rectangle, text record
constexpr sh2_saves SAVES_06062DC4{14, 13, SH2_PR};          // and 40 bytes: rectangle, number, text record
constexpr sh2_saves SAVES_06062F28{14, 13, SH2_PR};          // and 28 bytes: rectangle, text record
constexpr sh2_saves SAVES_06062FC0{14, 13, SH2_PR};          // and 40 bytes: rectangle, number, text record
constexpr sh2_saves SAVES_060630B2{14, 13, SH2_PR};          // and 32 bytes: rectangle, letter, text record
constexpr sh2_saves SAVES_060628E0{14, 13, 12, 11, SH2_PR};  // and 88 bytes: rectangle, object, text
constexpr sh2_saves SAVES_06062A90{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 92 bytes
// ---- Selection screen overlays: markers, message box, prompt, panel ----
constexpr uint32_t PLAYER_TAGS = 0x06069538u;  // u32 x 6: the players' ASCII tags
constexpr uint32_t MESSAGES = 0x060695E8u;     // u32 per message 1..3 (16-bit codes)
constexpr uint32_t PROMPT_QUESTION = 0x060695F4u;
constexpr uint32_t PROMPT_YES = 0x06069610u;
constexpr uint32_t PROMPT_NO = 0x06069618u;
constexpr uint32_t PANEL_TEXT0 = 0x0606961Eu;
constexpr uint32_t PANEL_TEXT1 = 0x0606963Cu;
constexpr uint32_t PANEL_TEXT2 = 0x06069632u;
constexpr sh2_saves SAVES_060620D8{14, 13, SH2_PR};              // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_060624B0{14, 13, 12};                  // the words the shared return sequence pops
constexpr sh2_saves SAVES_0606218A{14, 13, 12, 11, 8, SH2_PR};   // and 16 bytes
constexpr sh2_saves SAVES_06062284{14, 13, 12, 11, 10, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_060623B2{14, 13, 12, 11, SH2_PR};      // and 8 bytes: the rectangle
// ---- Attribute point distribution ----
constexpr uint32_t CHAR_PARAMS = 0x06072748u;   // u32 per id: the character's parameter block
constexpr uint32_t ALLOC_RECORD = 0x0607375Cu;  // u32: the working record the allocation screen edits
constexpr uint32_t REC_LEVEL = 14, REC_BASE = 15, REC_BONUS = 21, REC_EXTRA = 27;
constexpr uint32_t ATTR_CAP = 32;
constexpr uint32_t F_06063268 = 0x06063268u;  // the attribute allocation screen of slot R4
constexpr uint32_t F_060642D2 = 0x060642D2u;  // even distribution of slot R4
constexpr uint32_t F_06064330 = 0x06064330u;  // random distribution of slot R4
constexpr uint32_t F_06064472 = 0x06064472u;  // reset for editing of slot R4, when occupied
constexpr uint32_t F_06064480 = 0x06064480u;  // reset of slot R4's working record
constexpr uint32_t F_06064600 = 0x06064600u;  // preparation of slot R4 for the allocation screen
constexpr sh2_saves SAVES_060642D2{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06064330{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06064600{14, SH2_PR};
constexpr sh2_saves SAVES_06064668{14, 13, 12, SH2_PR};
// ---- File-size readout; the attribute allocation screen's runner ----
constexpr uint32_t READOUT_LABEL = 0x06069648u;  // the readout's ASCII label
constexpr uint32_t ALLOC_STATE = 0x06073750u;    // u16
constexpr uint32_t ALLOC_RESULT = 0x06073752u;   // s16
constexpr uint32_t ALLOC_SLOT = 0x06073758u;     // s8
constexpr uint32_t ALLOC_CURSOR = 0x06073762u;   // s16
constexpr uint32_t F_0606261A = 0x0606261Au;     // readout: after the label text
constexpr uint32_t F_0606339C = 0x0606339Cu;     // attribute allocation screen: per-frame routine
constexpr sh2_saves SAVES_060624B8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06063268{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// ---- Attribute allocation screen: flow ----
constexpr uint32_t ALLOC_TASKS = 0x0607371Cu;       // u32 x 13: the screen's tasks but the panel
constexpr uint32_t ALLOC_ROW_TASKS = 0x06073734u;   // u32 x 6: the attribute rows (inside ALLOC_TASKS)
constexpr uint32_t ALLOC_DIALOG = 0x0607374Cu;      // u32: the confirm dialog's task
constexpr uint32_t ALLOC_PHASE = 0x06073756u;       // u16: 0 opening, 1 editing, 2 dialog, 3 closing
constexpr uint32_t ALLOC_FADE_IN = 0x06073768u;     // u32: fade_block
constexpr uint32_t ALLOC_FADE_OUT = 0x0607376Cu;    // u32: fade_block
constexpr uint32_t ALLOC_CONFIRM_NO = 0x06073770u;  // u16: 0 accept, 1 back
constexpr uint32_t ALLOC_PAD = 0x06073772u;         // pad_record of all players
constexpr uint32_t ALLOC_REPEAT_UD = 0x0607377Au;   // key_repeat_record of UP and DOWN
constexpr uint32_t F_0606389A = 0x0606389Au;        // allocation screen: panels task
constexpr uint32_t F_0606392E = 0x0606392Eu;        // allocation screen: confirm dialog task
constexpr uint32_t F_06063A7E = 0x06063A7Eu;        // allocation screen: picture task
constexpr uint32_t F_06063B1C = 0x06063B1Cu;        // allocation screen: slot label task
constexpr uint32_t F_06063BB4 = 0x06063BB4u;        // allocation screen: slot letter task
constexpr uint32_t F_06063C4E = 0x06063C4Eu;        // allocation screen: character name task
constexpr uint32_t F_06063CD0 = 0x06063CD0u;        // allocation screen: level task
constexpr uint32_t F_06063DB6 = 0x06063DB6u;        // allocation screen: remaining points task
constexpr uint32_t F_06063EB2 = 0x06063EB2u;        // allocation screen: attribute row task
constexpr sh2_saves SAVES_0606339C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 4 bytes: the result word
// ---- Attribute allocation screen: information panel, attribute rows, confirm dialog ----
constexpr uint32_t ALLOC_LETTER_TAIL = 0x060696C2u;  // 16-bit codes after the slot letter
constexpr uint32_t ALLOC_LEVEL_LABEL = 0x060696CCu;
constexpr uint32_t ALLOC_REMAIN_LABEL = 0x060696D8u;
constexpr uint32_t ALLOC_REMAIN_TAIL = 0x060696E4u;
constexpr uint32_t ALLOC_QUESTION = 0x06069698u;
constexpr uint32_t ALLOC_ACCEPT = 0x060696B4u;
constexpr uint32_t ALLOC_BACK = 0x060696BCu;
constexpr uint32_t PICTURE_FILE = 0x00280000u;   // low work RAM: the character's picture file
constexpr uint32_t F_06063B00 = 0x06063B00u;     // picture task: the state stored, the object drawn
constexpr uint32_t F_06063D70 = 0x06063D70u;     // R0 = the remaining points of alloc_record
constexpr uint32_t F_06064154 = 0x06064154u;     // an attribute row's 32-segment bar
constexpr sh2_saves SAVES_0606389A{14, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06063A7E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06063B1C{14, SH2_PR};
constexpr sh2_saves SAVES_06063BB4{14, SH2_PR};
constexpr sh2_saves SAVES_06063C4E{14, SH2_PR};
constexpr sh2_saves SAVES_06063CD0{14, SH2_PR};
constexpr sh2_saves SAVES_06063DB6{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06063EB2{14, 13, 12, SH2_PR};                // and 8 bytes: the pad record
constexpr sh2_saves SAVES_06064154{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 16 bytes: the vertices
constexpr sh2_saves SAVES_0606392E{14, SH2_PR};                        // and 8 bytes: the rectangle
// ---- Stage choice screen ----
constexpr uint32_t CHOICE_NAME_TASK = 0x06073788u;  // u32: the name task's record
constexpr uint32_t CHOICE_FADE_IN = 0x06073794u;    // u32: fade_block
constexpr uint32_t CHOICE_FADE_OUT = 0x06073798u;   // u32: fade_block
constexpr uint32_t CHOICE_PAD = 0x0607379Cu;        // pad_record of all players
constexpr uint32_t CHOICE_REPEAT = 0x060737A4u;     // key_repeat_record of the directions
constexpr uint32_t STAGE_NAMES = 0x06073964u;       // u32 x 9: the stages' names (16-bit codes)
constexpr uint32_t STAGE_COUNT = 9;
constexpr uint32_t F_06064A10 = 0x06064A10u;  // stage choice: panel task
constexpr uint32_t F_06064ABC = 0x06064ABCu;  // stage choice: name task
constexpr sh2_saves SAVES_060647DC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06064ABC{14, SH2_PR};
// ---- Key assignment screen ----
constexpr uint32_t KEYS_PANEL_TASK = 0x060737B0u;   // u32
constexpr uint32_t KEYS_ROW_TASKS = 0x060737B4u;    // u32 x 8
constexpr uint32_t KEYS_EXIT_TASK = 0x060737D4u;    // u32
constexpr uint32_t KEYS_FADE_IN = 0x060737E0u;      // u32: fade_block
constexpr uint32_t KEYS_FADE_OUT = 0x060737E4u;     // u32: fade_block
constexpr uint32_t KEYS_PAD = 0x060737E8u;          // pad_record of the player
constexpr uint32_t KEYS_REPEAT = 0x060737F0u;       // key_repeat_record of UP and DOWN
constexpr uint32_t KEYS_CURSOR = 0x060737FAu;       // s16: rows 0-7, the exit entry 8
constexpr uint32_t KEYS_LABELS = 0x06069924u;       // u32 x 8: the rows' labels
constexpr uint32_t KEYS_VALUE_NAMES = 0x060699E8u;  // u32 x 8: the names of the values 0-7
constexpr uint32_t KEYS_EXIT_TEXT = 0x06069A08u;
constexpr uint32_t F_06064C34 = 0x06064C34u;  // key assignment: the state-2 test of the dispatch
constexpr uint32_t F_06064C3E = 0x06064C3Eu;  // key assignment: states 3 to 7
constexpr uint32_t F_06064EF0 = 0x06064EF0u;  // key assignment: panel task
constexpr uint32_t F_0606501E = 0x0606501Eu;  // key assignment: row task
constexpr uint32_t F_06065200 = 0x06065200u;  // key assignment: exit entry task
constexpr sh2_saves SAVES_06064C0E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes: +4 the result
constexpr sh2_saves SAVES_0606501E{14, 13, SH2_PR};                    // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06065200{14, SH2_PR};                        // and 8 bytes: the rectangle
// ---- Tally menu and its sequence ----
constexpr uint32_t TALLY_PROMPT_TASK = 0x060737FCu;  // u32
constexpr uint32_t TALLY_NOTE_TASK = 0x06073800u;    // u32
constexpr uint32_t TALLY_WAIT = 0x06073808u;         // s16: the pause after a clear
constexpr uint32_t TALLY_FADE_IN = 0x0607380Cu;      // u32: fade_block
constexpr uint32_t TALLY_FADE_OUT = 0x06073810u;     // u32: fade_block
constexpr uint32_t TALLY_PAD = 0x06073814u;          // pad_record of all players
constexpr uint32_t TALLY_REPEAT = 0x0607381Cu;       // key_repeat_record of UP and DOWN
constexpr uint32_t TALLY_CONFIRM_NO = 0x06073826u;   // s16: 0 yes, 1 no
constexpr uint32_t TALLY_ITEM = 0x06073828u;         // s16: the selected item 0-4
constexpr uint32_t TALLY_ITEMS = 0x06069AECu;        // u32 x 5: the items' texts
constexpr uint32_t TALLY_SWITCH = 0x06065440u;       // s16 x 12: state s goes to 0x0606542C + offset
constexpr uint32_t TALLY_SWITCH_BASE = 0x0606542Cu;
constexpr uint32_t F_0606579C = 0x0606579Cu;  // tally menu: panel task
constexpr uint32_t F_0606588E = 0x0606588Eu;  // tally menu: item task
constexpr uint32_t F_0606595C = 0x0606595Cu;  // clears id_tally_table
constexpr uint32_t F_06065990 = 0x06065990u;  // clears profile_tally_table
constexpr uint32_t F_060659BA = 0x060659BAu;  // tally menu: prompt task
constexpr uint32_t F_06065B10 = 0x06065B10u;  // tally menu: note task
constexpr uint32_t F_06065BD4 = 0x06065BD4u;  // the screen of id_tally_table
constexpr uint32_t F_06066414 = 0x06066414u;  // the screen of profile_tally_table
constexpr sh2_saves SAVES_060652AC{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060653F0{14, 13, 12, SH2_PR};  // and 4 bytes: the result word
constexpr sh2_saves SAVES_0606588E{14, SH2_PR};          // and 8 bytes: the rectangle
// ---- Records screens, records list and reset; the profile screen and its control task ----
// Save data (kernel RAM, k0::ENTRY_STATS, k0::PROFILE_STATS, k0::PROFILES): record sizes.
constexpr uint32_t STATS_SIZE = 8;     // s16 wins, s16 matches, s32 percentage
constexpr uint32_t PROFILE_SIZE = 18;  // u16 in use, name codes to 0xFFFF, key map at +10..+17
// Records screens' variables: entry records, then profile records.
constexpr uint32_t ENTRY_PAGE_TASK = 0x0607382Cu;     // u32
constexpr uint32_t ENTRY_REC_STATE = 0x06073830u;     // u16
constexpr uint32_t ENTRY_REC_RESULT = 0x06073832u;    // s16
constexpr uint32_t ENTRY_REC_INPUT_ON = 0x06073834u;  // u16: 1 while the page scrolls
constexpr uint32_t ENTRY_RANKING = 0x06073838u;       // s16 x 45
constexpr uint32_t ENTRY_REC_FADE_IN = 0x06073894u;   // u32: fade_block
constexpr uint32_t ENTRY_REC_FADE_OUT = 0x06073898u;
constexpr uint32_t PROFILE_PAGE_TASK = 0x0607389Cu;
constexpr uint32_t PROFILE_REC_STATE = 0x060738A0u;
constexpr uint32_t PROFILE_REC_RESULT = 0x060738A2u;
constexpr uint32_t PROFILE_REC_INPUT_ON = 0x060738A4u;
constexpr uint32_t PROFILE_RANKING = 0x060738A8u;  // s16 x 16
constexpr uint32_t PROFILE_REC_FADE_IN = 0x060738C8u;
constexpr uint32_t PROFILE_REC_FADE_OUT = 0x060738CCu;
// Records texts (module data, 16-bit codes).
constexpr uint32_t ENTRY_REC_HEADER = 0x06069B30u;
constexpr uint32_t ENTRY_REC_FOOTER = 0x06069B78u;
constexpr uint32_t PROFILE_REC_HEADER = 0x06069BC0u;
constexpr uint32_t PROFILE_REC_FOOTER = 0x06069C08u;
constexpr uint32_t CLEAR_QUESTION = 0x06069B00u;
constexpr uint32_t CLEAR_YES = 0x06069B18u;
constexpr uint32_t CLEAR_NO = 0x06069B20u;
constexpr uint32_t CLEAR_DONE = 0x06069B26u;
// Profile screen's variables.
constexpr uint32_t PROFILE_CONTROL = 0x060738D0u;     // u32: the control task's block
constexpr uint32_t PROFILE_ROW_TASK = 0x060738D4u;    // u32: the last player-row task
constexpr uint32_t PROFILE_CELL_TASK = 0x060738D8u;   // u32: the last profile-cell task
constexpr uint32_t PROFILE_MENU_TASK = 0x060738DCu;   // u32
constexpr uint32_t PROFILE_STATS_TASK = 0x060738E0u;  // u32
constexpr uint32_t PROFILE_ERASE_TASK = 0x060738E4u;  // u32
constexpr uint32_t PROFILE_PHASE = 0x060738E8u;       // u16
constexpr uint32_t PROFILE_RESULT = 0x060738EAu;      // s16
constexpr uint32_t PROFILE_INPUT_ON = 0x060738EEu;    // u16: 1 once the fade-in has ended
constexpr uint32_t PROFILE_FADE_IN = 0x060738F0u;     // u32: fade_block
constexpr uint32_t PROFILE_FADE_OUT = 0x060738F4u;    // u32: fade_block
constexpr uint32_t PROFILE_PLAYER = 0x060738F8u;      // s16: the player the profile screen works for
constexpr uint32_t PC_MODE = 8, PC_ITEM = 10, PC_POSITION = 12, PC_ERASE = 14, PC_COLUMN = 16, PC_ROW = 18;
constexpr uint32_t PC_PAD = 20, PC_REPEAT = 28;  // the control task's pad_record and key_repeat_record
constexpr uint32_t F_06065C6C = 0x06065C6Cu;     // entry records: per-frame routine
constexpr uint32_t F_06065D90 = 0x06065D90u;     // entry records: page task
constexpr uint32_t F_06065F20 = 0x06065F20u;     // entry records: page text, R4 = the buffer
constexpr uint32_t F_06066120 = 0x06066120u;     // entry statistics: percentages
constexpr uint32_t F_06066328 = 0x06066328u;     // entry statistics: ranking
constexpr uint32_t F_060664AC = 0x060664ACu;     // profile records: per-frame routine
constexpr uint32_t F_060665D0 = 0x060665D0u;     // profile records: page task
constexpr uint32_t F_06066760 = 0x06066760u;     // profile records: page text, R4 = the buffer
constexpr uint32_t F_06066988 = 0x06066988u;     // profile statistics: percentages
constexpr uint32_t F_06066B28 = 0x06066B28u;     // profile statistics: ranking
constexpr uint32_t F_06066CB0 = 0x06066CB0u;     // profile screen: per-frame routine
constexpr uint32_t F_06066DD0 = 0x06066DD0u;     // profile screen: task set-up
constexpr uint32_t F_0606714E = 0x0606714Eu;     // profile screen: control task
constexpr uint32_t F_06067748 = 0x06067748u;     // R4 = profile; R0 = 1 when another player holds it
constexpr uint32_t F_06067798 = 0x06067798u;     // profile screen: frame drawer
constexpr uint32_t F_0606789C = 0x0606789Cu;     // profile screen: player-row drawer
constexpr uint32_t F_060679AC = 0x060679ACu;     // profile screen: profile-cell drawer
constexpr uint32_t F_06067CB2 = 0x06067CB2u;     // profile screen: menu drawer
constexpr uint32_t F_06067E70 = 0x06067E70u;     // profile screen: erase-confirmation drawer
constexpr uint32_t F_06067FBE = 0x06067FBEu;     // profile screen: statistics drawer
constexpr sh2_saves SAVES_060659BA{14, 13, 12, 11, 10, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06065B10{14, SH2_PR};                  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06065BD4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06065C6C{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06065D90{14, 13, 12, 8, SH2_PR};             // and 12 bytes: the frame
constexpr sh2_saves SAVES_06065F20{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 or 12 bytes
constexpr sh2_saves SAVES_06066120{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06066C0C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066CB0{14, 13, SH2_PR};                    // and 8 bytes
constexpr sh2_saves SAVES_06066DD0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 4 bytes: x, y
constexpr sh2_saves SAVES_0606714E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 4 bytes: the record
constexpr sh2_saves SAVES_06067748{14, 12, 11};
// ---- Profile screen: the drawing tasks ----
constexpr uint32_t PROFILE_TITLE = 0x06069C50u;  // 16-bit codes
constexpr uint32_t PROFILE_MENU_ITEMS[4] = {0x06069C78u, 0x06069C80u, 0x06069C8Au, 0x06069C98u};
constexpr uint32_t PROFILE_ERASE_PROMPT = 0x06069CA6u;
constexpr uint32_t PROFILE_ERASE_YES = 0x06069CB6u;
constexpr uint32_t PROFILE_ERASE_NO = 0x06069CBEu;
constexpr uint32_t PROFILE_MATCHES_LABEL = 0x06069CCCu;
constexpr uint32_t PROFILE_WINS_LABEL = 0x06069CC4u;
// Control task block fields the drawers read.
constexpr sh2_saves SAVES_06067798{14, 13, 12, 11, 10, 9, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_0606789C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060679AC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06067CB2{14, 13, 12, 11, 10, SH2_PR};        // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06067E70{14, 13, 12, 11, 10, SH2_PR};        // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06067FBE{14, 13, 12, SH2_PR};                // and 8 bytes: the rectangle
// ---- Reference screens: the flow, the menu, the entry grid and the text page ----
constexpr uint32_t REF_SELECTION = 0x060738FCu;     // s16: the grid cell under the cursor, 0-47
constexpr uint32_t REF_MENU_PHASE = 0x060738FEu;    // s16
constexpr uint32_t REF_MENU_RESULT = 0x06073900u;   // s16: 1, 2 the items, 0 back, -1 the combination
constexpr uint32_t REF_MENU_CURSOR = 0x06073906u;   // s16: 0-2
constexpr uint32_t REF_MENU_FADE_IN = 0x06073908u;  // u32: fade_block
constexpr uint32_t REF_MENU_FADE_OUT = 0x0607390Cu;
constexpr uint32_t REF_MENU_PAD = 0x06073910u;     // pad_record of all players
constexpr uint32_t REF_MENU_REPEAT = 0x06073918u;  // key_repeat_record of UP and DOWN
constexpr uint32_t GRID_PHASE = 0x06073924u;       // s16
constexpr uint32_t GRID_RESULT = 0x06073926u;      // s16: 1 chosen, 0 cancelled, -1 the combination
constexpr uint32_t GRID_FADE_IN = 0x0607392Cu;     // u32: fade_block
constexpr uint32_t GRID_FADE_OUT = 0x06073930u;
constexpr uint32_t GRID_PAD = 0x06073934u;             // pad_record of all players
constexpr uint32_t GRID_REPEAT = 0x0607393Cu;          // key_repeat_record of the four directions
constexpr uint32_t GRID_FILE = 0x06073948u;            // u32: where the icon file was loaded
constexpr uint32_t GRID_PATTERNS = 0x0607394Cu;        // u32: its pattern table
constexpr uint32_t GRID_GRAPHICS = 0x06073950u;        // u32: its icon graphics
constexpr uint32_t GRID_VRAM = 0x06073954u;            // u32: where the graphics were copied
constexpr uint32_t GRID_PALETTES = 0x06073958u;        // u32: its table of palette offsets
constexpr uint32_t PAGE_PHASE = 0x06073960u;           // s16: 0-7
constexpr uint32_t PAGE_FADE = 0x06073962u;            // s16: the colour offset, -256..0
constexpr uint32_t REF_MENU_TITLE = 0x06069CD8u;       // 16-bit codes
constexpr uint32_t REF_MENU_FOOT = 0x06069D00u;        // ASCII
constexpr uint32_t REF_MENU_ITEMS = 0x06069D68u;       // u32 x 3: the items' texts
constexpr uint32_t GRID_FILE_NAME = 0x06069D74u;       // the icon file's name
constexpr uint32_t GRID_TITLE = 0x06069D82u;           // 16-bit codes
constexpr uint32_t GRID_FOOT = 0x06069DA8u;            // ASCII
constexpr uint32_t GRID_LOCKED_COLOURS = 0x06069DBCu;  // 16 colours of an entry not available
constexpr uint32_t REF_FIRST_TEXT = 0x06069DDCu;       // the text page of the menu's first item
constexpr uint32_t REF_ENTRY_TEXTS = 0x06071F00u;      // u32 x 45: the text page of each entry
constexpr uint32_t GRID_ENTRIES = 45, GRID_CELLS = 48;
constexpr uint32_t F_06068292 = 0x06068292u;  // reference menu: screen loop
constexpr uint32_t F_0606832A = 0x0606832Au;  // reference menu: per-frame step
constexpr uint32_t F_060685E0 = 0x060685E0u;  // reference menu: title task
constexpr uint32_t F_060686E6 = 0x060686E6u;  // reference menu: item task
constexpr uint32_t F_060687D4 = 0x060687D4u;  // entry grid: screen loop
constexpr uint32_t F_06068918 = 0x06068918u;  // entry grid: per-frame step
constexpr uint32_t F_06068B4E = 0x06068B4Eu;  // entry grid: frame task
constexpr uint32_t F_06068D9A = 0x06068D9Au;  // entry grid: icon task
constexpr uint32_t F_06068F60 = 0x06068F60u;  // entry grid: cursor task
constexpr uint32_t F_06069090 = 0x06069090u;  // text page: R4 = the text
constexpr uint32_t F_06069250 = 0x06069250u;  // text page: text task
constexpr uint32_t F_0606925C = 0x0606925Cu;  // text page: text task after its saves
constexpr sh2_saves SAVES_06068210{14, SH2_PR};
constexpr sh2_saves SAVES_06068292{14, SH2_PR};
constexpr sh2_saves SAVES_0606832A{14, 13, SH2_PR};  // and 8 bytes: +4 the result
constexpr sh2_saves SAVES_060685E0{14, SH2_PR};      // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_060686E6{14, SH2_PR};      // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_060687D4{14, SH2_PR};
constexpr sh2_saves SAVES_06068918{14, 13, SH2_PR};  // and 8 bytes: +4 the result
constexpr sh2_saves SAVES_06068B4E{14, 13, SH2_PR};  // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06068D9A{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06068F60{14, 13, SH2_PR};      // and 8 bytes: the rectangle
constexpr sh2_saves SAVES_06069090{14, SH2_PR};          // and 8 bytes: +0 the text, +4 the result
constexpr sh2_saves SAVES_06069250{14, 13, 12, SH2_PR};  // and 8 bytes: the rectangle
}  // namespace vst
