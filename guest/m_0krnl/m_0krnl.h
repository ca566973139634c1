// Fixed addresses of the resident kernel (0KRNL.BIN at 0x06004000): its work areas, the kernel data
// the translated routines read, every kernel address that code anywhere calls or hooks (F_XXXXXXXX,
// named after the address, so a grep for the address finds every caller), and the saves lists of the
// routines that build a frame (SAVES_XXXXXXXX, after the routine's first entry). Kernel data arrive
// with the image from the disc; the routines read them from guest memory at every use. This header is
// the only place of these addresses: the machine model and the host include it.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace k0 {
// Module image.
constexpr uint32_t IMAGE = 0x06004000u;
constexpr uint32_t IMAGE_END = 0x0601D6A4u;  // first byte past the image (the seed word ends it)

// Task records: 640 x 128 bytes.
constexpr uint32_t TASKS = 0x06032B6Cu;
constexpr uint32_t TASKS_END = 0x06046B6Cu;
constexpr uint32_t TASK_SIZE = 128;
constexpr uint32_t TASK_COUNT = 640;

// VRAM slot pool.
constexpr uint32_t POOL_BASE = 0x06020FD8u;   // u32 first zfx1 VRAM byte offset
constexpr uint32_t POOL_COUNT = 0x06020FDCu;  // u16 slots
constexpr uint32_t POOL_NEXT = 0x06020FDEu;   // u16
constexpr uint32_t POOL_FREE = 0x060211E0u;   // u16 free-list count

// Command shadow, priority table and link entries.
constexpr uint32_t CMD_SHADOW = 0x060213E4u;  // 768 x 32 bytes
constexpr uint32_t CMD_SLOTS = 768;
constexpr uint32_t PRIO_TABLE = 0x060273E4u;  // 512 x {u16 head, u16 tail}
constexpr uint32_t PRIO_COUNT = 512;
constexpr uint32_t LINKS = 0x06027BE4u;      // {u16 next, u16 command reference}
constexpr uint32_t CMD_WP = 0x060287E4u;     // u32 command write pointer
constexpr uint32_t CMD_LIMIT = 0x060287E8u;  // u32 address of the last slot
constexpr uint32_t LINK_WP = 0x060287ECu;    // u32 link-entry write pointer
constexpr uint32_t ZFX1_VRAM = 0x25C00000u;  // cache-through view of zfx1 VRAM

// Work-buffer pointers.
constexpr uint32_t LIST_A_WP = 0x06046BB8u;
constexpr uint32_t PACKET_WP = 0x06046BBCu;
constexpr uint32_t LIST_B_WP = 0x06046BC0u;
constexpr uint32_t LIST_B_END_WP = 0x06046BC4u;
constexpr uint32_t PACKET_LIMIT = 0x06046BCCu;
constexpr uint32_t LIST_B = 0x06048000u;
constexpr uint32_t LIST_B_END = 0x0604B000u;
constexpr uint32_t LIST_A = 0x0604C000u;
constexpr uint32_t LIST_A_END = 0x0604D800u;
constexpr uint32_t PACKETS = 0x0604D800u;
constexpr uint32_t PACKETS_END = 0x06054000u;
constexpr uint32_t DECODE_BUF = 0x06054000u;

// LZ batch list and decode buffer pointer.
constexpr uint32_t LZ_BATCH = 0x06046BD8u;  // 256 x {u32 source, u32 destination}
constexpr uint32_t LZ_BATCH_WP = 0x060473D8u;
constexpr uint32_t DECODE_WP = 0x060473DCu;

// LZ decoder: table centres (kernel data).
constexpr uint32_t LZ_STREAM_TABLE = 0x0600AEA4u;
constexpr uint32_t LZ_BATCH_TABLE = 0x0600B2A4u;

// Slave job queue.
constexpr uint32_t SLAVE_WP = 0x0601DFD0u;
constexpr uint32_t SLAVE_RP = 0x0601DFD4u;
constexpr uint32_t SLAVE_QUEUE = 0x2601DFD8u;  // as the slave start stores it (cache-through view)
constexpr uint32_t SLAVE_TRIGGER = 0x21000000u;
constexpr uint32_t BIOS_SET_SH2_INT = 0x06000310u;  // u32: the BIOS service that sets a vector
constexpr uint32_t VEC_SLAVE = 0x94u;               // the SH-2 vector of the slave's entry

// Kernel data tables.
constexpr uint32_t SINE = 0x0601C9F0u;  // s16, 1024 per turn
constexpr uint32_t ATAN = 0x0601D3F0u;  // 256 x u16

// Work areas the machine model and the host serve natively.
constexpr uint32_t PAD_MASKS = 0x0601C558u;              // 8 u16: the raw bits that can be remapped
constexpr uint32_t PAD_TARGETS = 0x0601C568u;            // u16 per key_map value
constexpr uint32_t PAD_KEY_MAP = 0x0601DB2Cu;            // 8 bytes per player
constexpr uint32_t PAD_MAPPED_TABLE = 0x0602BE74u;       // 12 records of 8 bytes, after key_map
constexpr uint32_t PAD_RAW_TABLE = 0x0602BED4u;          // 12 records of 8 bytes
constexpr uint32_t PAD_PLAYERS_BYTE = 0x0602BF34u;       // players in use
constexpr uint32_t PAD_COLLECT_COUNTDOWN = 0x0602BF35u;  // byte decremented by every collect
constexpr uint32_t CDDA_CAP_L = 0x0602BF3Bu;             // u8 CD-DA level caps
constexpr uint32_t CDDA_CAP_R = 0x0602BF3Cu;
constexpr uint32_t VRN_HANDLES = 0x0602C54Cu;       // vrn handle = base + 64 * slot
constexpr uint32_t RTC_RECORD_PTR = 0x0604745Cu;    // u32: the clock record the pad collect refreshes
constexpr uint32_t PER_SETUP = 0x06047460u;         // peripheral set-up record (status bytes +0..+8)
constexpr uint32_t RTC_READY = 0x060474A4u;         // u8
constexpr uint32_t RTC_RECORD_A = 0x060474A5u;      // 7 packed-BCD bytes
constexpr uint32_t RTC_RECORD_B = 0x060474ACu;      // 7 packed-BCD bytes
constexpr uint32_t RTC_RECORD_A_PTR = 0x060474B4u;  // u32

// Frame flags: bit 1 = the frame end has run.
constexpr uint32_t FRAME_FLAGS = 0x0601D6B4u;  // u8

// Code addresses that routines, overrides and hooks call, jump to or hand on as continuations.
constexpr uint32_t F_060043DC = 0x060043DCu;  // frame end (native hook)
constexpr uint32_t F_06005B54 = 0x06005B54u;  // slave job queueing (native override)
constexpr uint32_t F_06005B74 = 0x06005B74u;  // frame end, step 3
constexpr uint32_t F_06005C04 = 0x06005C04u;  // object record defaults
constexpr uint32_t F_06005F76 = 0x06005F76u;  // frame end, step 4
constexpr uint32_t F_06006094 = 0x06006094u;  // frame end, step 1
constexpr uint32_t F_060072F4 = 0x060072F4u;  // pad collection (native hook)
constexpr uint32_t F_0600731A = 0x0600731Au;  // pad decoding (native hook)
constexpr uint32_t F_060086D4 = 0x060086D4u;  // CD-DA level (native hook)
constexpr uint32_t F_06008714 = 0x06008714u;  // CD-DA track play (native hook)
constexpr uint32_t F_060089BA = 0x060089BAu;  // CD-DA pause (native hook)
constexpr uint32_t F_060090D2 = 0x060090D2u;  // file size by name (native hook)
constexpr uint32_t F_06009124 = 0x06009124u;  // file load by name (native hook)
constexpr uint32_t F_060095D8 = 0x060095D8u;  // DMA kick (native hook)
constexpr uint32_t F_0600A594 = 0x0600A594u;  // the slave's queue drain (its entry)
constexpr uint32_t F_0600A7BC = 0x0600A7BCu;  // command reservation at a priority
constexpr uint32_t F_0600AC10 = 0x0600AC10u;  // LZ: end code of the stream table
constexpr uint32_t F_0600AC20 = 0x0600AC20u;  // LZ: batch decoder (frame end, step 2)
constexpr uint32_t F_0600AC54 = 0x0600AC54u;  // LZ: the dispatch loop head
constexpr uint32_t F_0600AC7C = 0x0600AC7Cu;  // LZ: end code of the batch table
constexpr uint32_t F_0600B712 = 0x0600B712u;  // LZ: back-reference continuation (R9)
constexpr uint32_t F_0600BAC6 = 0x0600BAC6u;  // LZ: literal continuation (R10)
constexpr uint32_t F_0600C05E = 0x0600C05Eu;  // LZ: repeat continuation (R11)
constexpr uint32_t F_0600F0A8 = 0x0600F0A8u;  // object draw, kind 1
constexpr uint32_t F_0600F1D4 = 0x0600F1D4u;  // slot-chain release
constexpr uint32_t F_0600FC9C = 0x0600FC9Cu;  // object draw, kind 0
constexpr uint32_t F_06010690 = 0x06010690u;  // object draw, kind 2
constexpr uint32_t F_0600A3E0 = 0x0600A3E0u;  // ASCII font load into zfx1 VRAM
constexpr uint32_t F_06010E68 = 0x06010E68u;  // object draw, kind 3
constexpr uint32_t F_06012430 = 0x06012430u;  // vrn: init (native hook)
constexpr uint32_t F_06012610 = 0x06012610u;  // vrn: name to id (native hook)
constexpr uint32_t F_060126C0 = 0x060126C0u;  // vrn: open (native hook)
constexpr uint32_t F_06012750 = 0x06012750u;  // vrn: close (native hook)
constexpr uint32_t F_060128E4 = 0x060128E4u;  // vrn: size (native hook)
constexpr uint32_t F_060129B8 = 0x060129B8u;  // vrn: load (native hook)
constexpr uint32_t F_06012A64 = 0x06012A64u;  // vrn: read (native hook)
constexpr uint32_t F_06012B94 = 0x06012B94u;  // vrn: read without waiting (native hook)
constexpr uint32_t F_06012C86 = 0x06012C86u;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06012D70 = 0x06012D70u;  // vrn: status of a read without waiting (native hook)
constexpr uint32_t F_06012E02 = 0x06012E02u;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06012E7A = 0x06012E7Au;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06012F44 = 0x06012F44u;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06012FA2 = 0x06012FA2u;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06012FFE = 0x06012FFEu;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06013ADA = 0x06013ADAu;  // CD status (native hook)
constexpr uint32_t F_06013CBC = 0x06013CBCu;  // vrn: a service that only reports success (native hook)
constexpr uint32_t F_06013E48 = 0x06013E48u;  // CD play (native hook)
constexpr uint32_t F_06013F06 = 0x06013F06u;  // CD seek (native hook)
constexpr uint32_t F_06013F82 = 0x06013F82u;  // CD interrupt flags (native hook)
constexpr uint32_t F_06015428 = 0x06015428u;  // peripheral set-up (native hook)
constexpr uint32_t F_0601B6A0 = 0x0601B6A0u;  // compiler run-time: R0 = R1 / R0 (signed)
constexpr uint32_t F_0601B7A4 = 0x0601B7A4u;  // compiler run-time: R0 = R1 % R0 (signed)

// What each frame-building routine saves, in push order.
constexpr sh2_saves SAVES_06005AF0{SH2_PR};
constexpr sh2_saves SAVES_06005C82{SH2_PR};  // also 06005C9A, 06005CB2
constexpr sh2_saves SAVES_06005D28{SH2_PR, 4};
constexpr sh2_saves SAVES_06009478{14, 12, 11, 10, 9};
constexpr sh2_saves SAVES_060094F4{SH2_PR};
constexpr sh2_saves SAVES_06009784{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0600A74C{14, SH2_PR};
constexpr sh2_saves SAVES_0600ABCC{8, 9, 10, 11, 12, 13, SH2_PR};  // the LZ decoder frame (both decoders)

// ---- Start-up, mode manager and persistence; devices, pads, CD-DA, files and sound behind the hooks ----
// Mode manager: the case table and the module names (kernel data).
constexpr uint32_t MODE_CASES = 0x06004498u;  // 13 x u16 case offsets, the cases in code order
constexpr uint32_t MODE_CASE_COUNT = 13;
constexpr uint32_t NAME_KESP_CHK = 0x0601C094u;  // "KESP_CHK.BIN", the first of the module names
constexpr uint32_t NAME_VSTART = 0x0601C0D8u;    // "VSTART.BIN" of the versus start
constexpr uint32_t NAME_VERSUS_1 = 0x0601C0E4u;  // versus module of VSTART's result 1
constexpr uint32_t NAME_VERSUS_2 = 0x0601C104u;  // versus module of VSTART's result 2
constexpr uint32_t NAMES_END = 0x0601C135u;      // the module names end before the stage-title bytes
constexpr uint32_t MODE_MODULE = 0x06060000u;    // where every mode module is loaded
// Kernel RAM the mode manager keeps across module loads.
constexpr uint32_t FREE_SELECT = 0x0601D6C0u;         // u8 free_select_flag
constexpr uint32_t TITLE_MENU_REACHED = 0x0601D6C4u;  // u8
constexpr uint32_t TITLE_CURSOR = 0x0601D6C6u;        // s16
constexpr uint32_t PROFILE_LINKS = 0x0601D6CCu;       // 6 x {s16 enabled, s16 profile}
constexpr uint32_t SAVE_BLOCK = 0x0601D7BCu;          // 1,160 bytes
constexpr uint32_t DIFFICULTY = 0x0601D7C4u;          // u8 0..2
constexpr uint32_t RESET_COMBO = 0x0601D7C6u;         // u16, 3 = none
constexpr uint32_t FAST_TITLE = 0x0601D7C8u;          // u8 fast_title_flag
constexpr uint32_t ENTRY_STATS = 0x0601D824u;         // 45 x {u16 wins, u16 matches, u32}
constexpr uint32_t PROFILE_STATS = 0x0601D98Cu;       // 16 x {u16 wins, u16 matches, u32}
constexpr uint32_t PROFILES = 0x0601DA0Cu;            // 16 x 18 bytes, key map at +10..+17
constexpr uint32_t PROFILE_SIZE = 18;
constexpr uint32_t CONTINUES_LEFT = 0x0601DBA4u;  // s8
constexpr uint32_t CHAR_RECORDS = 0x0601DC48u;    // 3 x 36 bytes, u8 +14 level
constexpr uint32_t CHAR_RECORD_SIZE = 36;
constexpr uint32_t GAME_TYPE = 0x0601DD6Cu;      // u8
constexpr uint32_t STAGE_NUMBER = 0x0601DD6Eu;   // u8
constexpr uint32_t MATCH_ID = 0x0601DD94u;       // 32 x s8 (slot_character: the first three)
constexpr uint32_t MATCH_CPU = 0x0601DDB4u;      // 32 x s8
constexpr uint32_t MATCH_LETTER = 0x0601DDD4u;   // 32 x u8
constexpr uint32_t MATCH_PALETTE = 0x0601DDF4u;  // 32 x s16
constexpr uint32_t MATCH_SLOTS = 32;
constexpr uint32_t MODE_WORD = 0x0601DFC8u;       // u16
constexpr uint32_t TITLE_ARG = 0x0601DFCAu;       // u16, R4 of TITLE.BIN
constexpr uint32_t CONTINUE_OFFER = 0x0601DFCCu;  // s8, R4 of OVER.BIN
constexpr uint32_t ENTRY_INVERSE = 0x0601C1DCu;   // s16 per character: its entry-stats record
constexpr uint32_t BIOS_TO_BIOS = 0x0600026Cu;    // u32: the BIOS return-to-system routine

// Code addresses of the mode manager's calls.
constexpr uint32_t F_06004A5A = 0x06004A5Au;  // mode manager: the path of result -1
constexpr uint32_t F_06004A94 = 0x06004A94u;  // clears free_select_flag
constexpr uint32_t F_06005154 = 0x06005154u;  // versus slot arrays reset
constexpr uint32_t F_060055E8 = 0x060055E8u;  // the continue sequence (interpreted)
constexpr uint32_t F_060057F8 = 0x060057F8u;  // story start step (interpreted)
constexpr uint32_t F_06005AA0 = 0x06005AA0u;  // stage-title picture (override k_stit)
constexpr uint32_t F_06009E40 = 0x06009E40u;  // save write with date
constexpr uint32_t F_06060000 = 0x06060000u;  // mode module: its entry
constexpr uint32_t F_06060004 = 0x06060004u;  // mode module: ENDING.BIN's entry
constexpr uint32_t F_06060844 = 0x06060844u;  // mode module: VSTART.BIN's attract entry
constexpr uint32_t F_06060A78 = 0x06060A78u;  // mode module: START.BIN's second step

// Pads.
constexpr uint32_t PAD_SCAN_INDEX = 0x0602BF36u;  // u8: pads-in-use scan index
constexpr uint32_t PAD_ALL = 12;                  // player index 12 and above: the OR over the players in use
constexpr uint32_t RESET_MASKS = 0x0601C578u;     // u16 soft-reset masks by setting
constexpr uint32_t PAD_START = 0x0008u;

// Display and system set-up.
constexpr uint32_t BIOS_SET_ORIX = 0x06000300u;  // u32: the BIOS service: R4 = orix interrupt, R5 = handler
constexpr uint32_t BIOS_SET_MASK = 0x06000340u;  // u32: the BIOS service: orix mask = R4
constexpr uint32_t BIOS_CHG_MASK = 0x06000344u;  // u32: the BIOS service: mask = (mask & R4) | R5
constexpr uint32_t ORIX_VBLANK_IN = 0x40u;
constexpr uint32_t ORIX_VBLANK_OUT = 0x41u;
constexpr uint32_t ZFX2_SHADOW = 0x06028808u;  // zfx2 register r at +r; u16 +0 bit 15 = display on
constexpr uint32_t ZFX2_OFFSET_ENABLE = 0x06028918u;
constexpr uint32_t ZFX2_OFFSET_SELECT = 0x0602891Au;
constexpr uint32_t ZFX2_OFFSET_RGB = 0x0602891Cu;  // 3 x s16: red, green, blue
constexpr uint32_t ZFX2_TVMD = 0x25F80000u;        // zfx2 register 0 on the chip
constexpr uint32_t ZFX2_VRAM = 0x25E00000u;
constexpr uint32_t ZFX2_CRAM = 0x25F00000u;
constexpr uint32_t BITMAP_STAGING = 0x00240000u;  // low work RAM
constexpr uint32_t TITLE_IMAGES = 0x00200000u;    // low work RAM
constexpr uint32_t TITLE_INDEX = 0x0601C135u;     // u8 per stage: its title picture
constexpr uint32_t NAME_TITLE_IMAGES = 0x0601C178u;
constexpr uint32_t TITLE_PICTURE = 0x25C1B800u;  // zfx1 VRAM
constexpr uint32_t TITLE_PICTURE_SIZE = 3584;
constexpr uint32_t NAME_FONT = 0x0601D604u;
constexpr uint32_t GLYPH_TABLE_PTR = 0x060473E8u;
constexpr uint32_t FONT_PALETTE_PTR = 0x060473ECu;
constexpr uint32_t FONT_COLOURS = 0x0602943Cu;  // 32 u16 in the base colour table
constexpr uint32_t F_06004130 = 0x06004130u;    // orix mask 0xBFFF
constexpr uint32_t F_060041A6 = 0x060041A6u;    // VBlank-IN handler, variant A (interpreted)
constexpr uint32_t F_060041E4 = 0x060041E4u;    // VBlank-OUT handler, variant A (interpreted)
constexpr uint32_t F_060042DA = 0x060042DAu;    // VBlank-IN handler, variant B (interpreted)
constexpr uint32_t F_0600432E = 0x0600432Eu;    // VBlank-OUT handler, variant B (interpreted)
constexpr uint32_t F_06005AF0 = 0x06005AF0u;    // slave CPU start
constexpr uint32_t F_06005EFC = 0x06005EFCu;    // zfx1 set-up (interpreted)
constexpr uint32_t F_060072B6 = 0x060072B6u;    // pad set-up (interpreted)
constexpr uint32_t F_06009540 = 0x06009540u;    // work-buffer pointers reset
constexpr uint32_t F_06009570 = 0x06009570u;    // transfer list A entry
constexpr uint32_t F_06009724 = 0x06009724u;    // decode buffer and LZ batch list reset
constexpr uint32_t F_06009908 = 0x06009908u;    // copy halfwords

// Files.
constexpr uint32_t DIR_INFO = 0x0602C440u;   // {u32 kind 1, u32 capacity 800, u32 name table}
constexpr uint32_t VRN_WORK = 0x0602C44Cu;   // the vrn library's work area (24 handles)
constexpr uint32_t VRN_NAMES = 0x0602E06Cu;  // its name table
constexpr uint32_t VRN_HANDLES_MAX = 24;
constexpr uint32_t FILE_WORD = 0x06047424u;  // u32 cleared by the file-system set-up

// Sound requests and CD-DA.
constexpr uint32_t SND_TABLE_2 = 0x0601C980u;  // 4-byte entries {-, bank, song, priority}
constexpr uint32_t SND_SLOT_2 = 0x0602BF3Au;   // u8 rotating sequence slot 0..4 of the second table
constexpr uint32_t SND_SLOTS_2 = 5;
constexpr uint32_t SND_FIRST_USE = 0x0602BF3Du;  // u8: 1 once the sound interface is set up
constexpr uint32_t CD_POS_FAD = 1;               // position record kinds: frame address,
constexpr uint32_t CD_POS_TRACK = 2;             //   track and index,
constexpr uint32_t CD_POS_UNCHANGED = 3;         //   unchanged
constexpr uint32_t CD_PAUSED = 1;                // drive state of a finished seek
constexpr uint32_t F_0600862A = 0x0600862Au;     // sound interface set-up on first use (interpreted)
constexpr uint32_t F_0601493A = 0x0601493Au;     // sound driver: sequence start, R0 = 1 while busy
constexpr uint32_t F_060151AC = 0x060151ACu;     // sound driver: CD-DA pan, R0 = 1 while busy
constexpr uint32_t F_06015114 = 0x06015114u;     // sound driver: CD-DA level, R0 = 1 while busy

constexpr sh2_saves SAVES_0600443C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06004A5A{SH2_PR};
constexpr sh2_saves SAVES_06008058{14, 12};
constexpr sh2_saves SAVES_0600413A{SH2_PR};  // also 06004270
constexpr sh2_saves SAVES_06005AA0{14, SH2_PR};
constexpr sh2_saves SAVES_06007128{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0600A048{14, SH2_PR};
constexpr sh2_saves SAVES_060090A8{SH2_PR};
constexpr sh2_saves SAVES_060090D2{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06009124{14, SH2_PR};
constexpr sh2_saves SAVES_0600920C{SH2_PR};
constexpr sh2_saves SAVES_06009262{14, 13, 12,    11,
                                   10, 9,  SH2_PR};  // pushed from 06009262, 06009264, 0600926C, 0600926E
constexpr sh2_saves SAVES_060092C2{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060084E4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060087F4{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0600891C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060086D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06008714{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060089BA{SH2_PR};

// ---- Resident kernel drawing, text, decompression and math: task runner, LZ handler families ----
// Per-frame task runner.
constexpr uint32_t F_0600D75C = 0x0600D75Cu;               // task runner: the point every handler returns to
constexpr sh2_saves SAVES_0600D730{8, 9, 10, 11, SH2_PR};  // also the resume entry 0600D75C
// LZ handlers that longer operations call (count L of the nested back-reference, literal and repeat
// handlers); each nested handler saves PR around the call.
constexpr uint32_t F_0600B54C = 0x0600B54Cu;  // LZ: back-reference of 8
constexpr uint32_t F_0600B576 = 0x0600B576u;  // LZ: back-reference of 9
constexpr uint32_t F_0600B5A4 = 0x0600B5A4u;  // LZ: back-reference of 10
constexpr uint32_t F_0600B5D6 = 0x0600B5D6u;  // LZ: back-reference of 11
constexpr uint32_t F_0600B60C = 0x0600B60Cu;  // LZ: back-reference of 12
constexpr uint32_t F_0600B646 = 0x0600B646u;  // LZ: back-reference of 13
constexpr uint32_t F_0600B684 = 0x0600B684u;  // LZ: back-reference of 14
constexpr uint32_t F_0600B6C6 = 0x0600B6C6u;  // LZ: back-reference of 15
constexpr uint32_t F_0600B70C = 0x0600B70Cu;  // LZ: back-reference of 16
constexpr uint32_t F_0600B8F2 = 0x0600B8F2u;  // LZ: literals, 8
constexpr uint32_t F_0600B916 = 0x0600B916u;  // LZ: literals, 9
constexpr uint32_t F_0600B93E = 0x0600B93Eu;  // LZ: literals, 10
constexpr uint32_t F_0600B96A = 0x0600B96Au;  // LZ: literals, 11
constexpr uint32_t F_0600B99A = 0x0600B99Au;  // LZ: literals, 12
constexpr uint32_t F_0600B9CE = 0x0600B9CEu;  // LZ: literals, 13
constexpr uint32_t F_0600BA06 = 0x0600BA06u;  // LZ: literals, 14
constexpr uint32_t F_0600BA42 = 0x0600BA42u;  // LZ: literals, 15
constexpr uint32_t F_0600BA82 = 0x0600BA82u;  // LZ: literals, 16
constexpr uint32_t F_0600C05A = 0x0600C05Au;  // LZ: repeat of 16
constexpr uint32_t F_0600C082 = 0x0600C082u;  // LZ: repeat of 32
constexpr uint32_t F_0600C08C = 0x0600C08Cu;  // LZ: repeat of 48
constexpr uint32_t F_0600C096 = 0x0600C096u;  // LZ: repeat of 64
constexpr uint32_t F_0600C0A0 = 0x0600C0A0u;  // LZ: repeat of 80
constexpr uint32_t F_0600C0AA = 0x0600C0AAu;  // LZ: repeat of 96
constexpr uint32_t F_0600C0B4 = 0x0600C0B4u;  // LZ: repeat of 112
constexpr uint32_t F_0600C0BE = 0x0600C0BEu;  // LZ: repeat of 128
constexpr uint32_t F_0600C0C8 = 0x0600C0C8u;  // LZ: repeat of 144
constexpr uint32_t F_0600C0D2 = 0x0600C0D2u;  // LZ: repeat of 160
constexpr uint32_t F_0600C0DC = 0x0600C0DCu;  // LZ: repeat of 176
constexpr uint32_t F_0600C0E6 = 0x0600C0E6u;  // LZ: repeat of 192
constexpr uint32_t F_0600C0F0 = 0x0600C0F0u;  // LZ: repeat of 208
constexpr uint32_t F_0600C0FA = 0x0600C0FAu;  // LZ: repeat of 224
constexpr uint32_t F_0600C104 = 0x0600C104u;  // LZ: repeat of 240
constexpr sh2_saves SAVES_0600B80C{SH2_PR};   // every nested LZ handler (copies, literals, repeat chain)

// Object drawing: draw packets, the slave jobs' kernel tables (kernel data) and their scratch.
constexpr uint32_t PURGE = 0x40000000u;          // cache purge area: 0x40000000 | address
constexpr uint32_t FLIP_FACTORS = 0x0600D788u;   // 2 x u32 per flip number (low s16 used)
constexpr uint32_t FLIP_OFFSETS = 0x0600D7A8u;   // 4 x s16 per flip number
constexpr uint32_t ROT_FACTORS = 0x0600D7C8u;    // 4 x s32 per flip number
constexpr uint32_t RIGHT_OFFSETS = 0x0600D808u;  // 8 x s16 per flip number
constexpr uint32_t CORNER_ORDER = 0x0600D848u;   // 4 x u32 packet offsets per flip number
constexpr uint32_t CMODE_MULT = 0x0600D888u;     // u16 per colour mode
constexpr uint32_t CMODE_SIZE = 0x0600D898u;     // u16 per colour mode
constexpr uint32_t BOX_ANCHOR_X = 0x0600D8A8u;   // u32 per layout mode (low s16 used)
constexpr uint32_t BOX_ANCHOR_Y = 0x0600D8E8u;
constexpr uint32_t ANCHOR_X = 0x0600D928u;  // u32 per anchor index (low s16 used)
constexpr uint32_t ANCHOR_Y = 0x0600D968u;
constexpr uint32_t XPOS_TABLES = 0x0600D9A8u;  // u32 table address per layout mode
constexpr uint32_t YPOS_TABLES = 0x0600D9E8u;
constexpr uint32_t PIECE_W = 0x0600E5A8u;  // s16, centred: 2 x size code (signed byte)
constexpr uint32_t PIECE_H = 0x0600E7A8u;
constexpr uint32_t PIECE_SIZE = 0x0600E9A8u;   // u16 zfx1 size word
constexpr uint32_t PIECE_CHARS = 0x0600EBA8u;  // u16 character size in multiplier units
constexpr uint32_t RECIPROCALS = 0x0600ECA8u;  // u32 per n = 1..256
constexpr uint32_t K0_JOBS = 0x0600FD40u;      // kind-0 job table: 4 x u32
constexpr uint32_t K0_COEF = 0x0600FD50u;      // kind-0 job scratch: coefficients, points, translations
constexpr uint32_t K0_POINTS = 0x0600FD68u;
constexpr uint32_t K0_TRANS = 0x0600FD98u;
constexpr sh2_saves SAVES_0600FDB8{8, 9, 10, 11, 12, 13, 14};  // the kind-0 job frame

// Kind-1 objects and the VRAM slot pool.
constexpr uint32_t POOL_LINKS = 0x06020FE0u;  // s16 x 256: the next slot of a chain, -1 after the last
constexpr uint32_t POOL_STACK = 0x060211E2u;  // u16 x 256: slots given back, the latest on top
constexpr uint32_t CT_VIEW = 0x20000000u;     // bit 29: the cache-through view the slave jobs read by
constexpr uint32_t K1_JOBS = 0x0600F1C4u;     // kind-1 job table: 4 x u32
constexpr uint32_t K1_COEF = 0x0600F270u;     // kind-1 job scratch: M0..M3, points, bases
constexpr uint32_t K1_POINTS = 0x0600F288u;
constexpr uint32_t K1_BASES = 0x0600F2B8u;
constexpr uint32_t F_0600ABCC = 0x0600ABCCu;  // LZ: the stream decoder
constexpr uint32_t F_0600F200 = 0x0600F200u;  // slot-chain borrow (R9 slots; R10 = first or -1)
constexpr sh2_saves SAVES_0600F0A8{9, 10, 11, 14, SH2_PR};
constexpr sh2_saves SAVES_0600F2D8{8, 9, 10, 11, 12, 13, 14};  // the kind-1 job frame (all four jobs)

// Kind-2 objects.
constexpr uint32_t K2_JOBS = 0x060107E0u;    // kind-2 job table: 4 x u32
constexpr uint32_t K2_MATRIX = 0x060107F0u;  // kind-2 job scratch: M[0..3], K[0..7], P[0..7]
constexpr uint32_t K2_CORNERS = 0x06010808u;
constexpr uint32_t K2_POS = 0x06010838u;
constexpr uint32_t F_06010858 = 0x06010858u;  // kind-2 upload-only job (flag bit 2)
constexpr sh2_saves SAVES_06010690{11, 14};
constexpr sh2_saves SAVES_06010858{8, 9, 10, 11, 12};  // the kind-2 job frame (all five jobs)

// Kind-3 objects (the kind-2 jobs' twins, their scratch at the same distances from the job table).
constexpr uint32_t K3_JOBS = 0x06010F3Cu;  // kind-3 job table: 4 x u32
constexpr uint32_t K3_MATRIX = 0x06010F4Cu;
constexpr uint32_t K3_CORNERS = 0x06010F64u;
constexpr uint32_t K3_POS = 0x06010F94u;
// Fixed-point square root.
constexpr uint32_t F_060162B4 = 0x060162B4u;  // compiler run-time: R0 = (R4 << 16) / R5 on the divider
constexpr sh2_saves SAVES_06011554{14, 13, 12, 11, SH2_PR};
// ---- Compiler run-time, random generator and console libraries ----
// Run-time error word: 1102 after a division by zero; nothing reads or clears it.
constexpr uint32_t RT_ERROR = 0x06047550u;
constexpr uint32_t RT_ERROR_ZERO_DIVIDE = 1102;
// Random generator: the seed word ends the kernel image.
constexpr uint32_t RAND_SEED = 0x0601D6A0u;
constexpr uint32_t RAND_INCREMENT = 0x3573u;
constexpr uint32_t F_0601B792 = 0x0601B792u;  // run-time: zero-divisor tail of the 16-bit division
// Run-time shifts: count tables (32 signed bytes, kernel data) and the ladders they index.
constexpr uint32_t SHL_TABLE = 0x0601B924u;
constexpr uint32_t SHL_LADDER = 0x0601B96Eu;
constexpr uint32_t SHAR_TABLE = 0x0601B9E4u;
constexpr uint32_t SHAR_LADDER = 0x0601BA82u;
constexpr uint32_t SHLR_TABLE = 0x0601BAFCu;
constexpr uint32_t SHLR_LADDER = 0x0601BB46u;
constexpr uint32_t F_0601BB28 = 0x0601BB28u;  // run-time: second half of the logical right shift
// Run-time block copy: 17 ladder-entry addresses, one per byte count 0, 4, ..., 64 (kernel data), and
// the copy ladder (16 entries 4 bytes apart, then the end that pops R3).
constexpr uint32_t COPY_TABLE = 0x0601BCE4u;
constexpr uint32_t COPY_LADDER = 0x0601BC9Eu;
constexpr uint32_t COPY_LADDER_END = 0x0601BCDEu;
constexpr uint32_t F_0601BD80 = 0x0601BD80u;  // run-time: string copy R1 to R0
constexpr uint32_t F_0601BFB0 = 0x0601BFB0u;  // run-time: longword-wise string copy (R3, R4 pushed)
// On-chip units: the divider, the cache.
constexpr uint32_t DIVU_DVSR = 0xFFFFFF00u;            // divisor; +4 32-bit dividend, +0x10/+0x14 64-bit
constexpr uint32_t CCR = 0xFFFFFE92u;                  // cache control, 8 bits
constexpr uint32_t CACHE_PURGE = 0x40000000u;          // associative purge: + (address & 0x1FFFFFF0)
constexpr uint32_t CACHE_ADDRESS_ARRAY = 0x60000000u;  // + line x 16 of the way selected in CCR
// Spline library: the nine library words (the workspace's +4 ... +36) and their address table.
constexpr uint32_t SPL_INTERVALS = 0x060473F4u;
constexpr uint32_t SPL_SLOPES = 0x060473F8u;
constexpr uint32_t SPL_X = 0x060473FCu;
constexpr uint32_t SPL_Y = 0x06047400u;
constexpr uint32_t SPL_Z = 0x06047404u;
constexpr uint32_t SPL_PARAMS = 0x06047408u;
constexpr uint32_t SPL_DX = 0x0604740Cu;
constexpr uint32_t SPL_DY = 0x06047410u;
constexpr uint32_t SPL_DZ = 0x06047414u;
constexpr uint32_t SPL_WORD_TABLE = 0x06011E54u;  // kernel data: the nine addresses above
constexpr uint32_t F_060115A6 = 0x060115A6u;      // fixed-point vector length of (R4, R5)
constexpr uint32_t F_06011698 = 0x06011698u;      // spline: solve one coordinate
constexpr uint32_t F_06011872 = 0x06011872u;      // spline: value of one coordinate
constexpr uint32_t F_06011954 = 0x06011954u;      // spline: value and derivative
constexpr uint32_t F_06011A88 = 0x06011A88u;      // spline: 2-D fit
constexpr uint32_t F_06011B38 = 0x06011B38u;      // spline: 3-D fit
constexpr uint32_t F_06011C18 = 0x06011C18u;      // spline: 2-D point
constexpr uint32_t F_06011C58 = 0x06011C58u;      // spline: 2-D point and tangent
constexpr uint32_t F_06011CC8 = 0x06011CC8u;      // spline: 3-D point
constexpr uint32_t F_06011D2C = 0x06011D2Cu;      // spline: 3-D point and tangent
constexpr uint32_t F_06011DF8 = 0x06011DF8u;      // spline: count checks
constexpr uint32_t F_06011E0E = 0x06011E0Eu;      // spline: capacity check and library words
constexpr uint32_t F_06011E78 = 0x06011E78u;      // spline: 2-D sampler
constexpr uint32_t F_060162C8 = 0x060162C8u;      // integer to fixed-point (R4 << 16)
constexpr uint32_t F_06011554 = 0x06011554u;      // fixed-point square root of R4 (16.16)
constexpr uint32_t F_060162A0 = 0x060162A0u;      // fixed-point multiply R4 x R5 (16.16)
constexpr uint32_t F_060162D0 = 0x060162D0u;      // fixed-point to integer (R4 >> 16)
// Sound-driver interface: the driver header in sound RAM and the kernel's sound work area (u32
// guest addresses filled at sound start-up).
constexpr uint32_t SND_RAM = 0x25A00000u;
constexpr uint32_t SND_HDR_TABLES = 0x25A00400u;      // u32 offset of the driver table block
constexpr uint32_t SND_HDR_CMD = 0x25A00404u;         // u32 offset of the command area
constexpr uint32_t SND_HDR_MAP = 0x25A00408u;         // u32 offset of the area map in use
constexpr uint32_t SND_HDR_SYS_HI = 0x25A00412u;      // u16 high half of the system settings offset
constexpr uint32_t SND_HDR_SYS_LO = 0x25A00414u;      // u16 low half
constexpr uint32_t SND_TEST_ANSWER = 0x25A00418u;     // u16 hardware-test answer
constexpr uint32_t SND_SYSTEM = 0x0604742Cu;          // system settings block
constexpr uint32_t SND_TABLES = 0x06047434u;          // driver table block
constexpr uint32_t SND_CMD_AREA = 0x06047438u;        // command area base
constexpr uint32_t SND_MAP = 0x0604743Cu;             // area map
constexpr uint32_t SND_SEQ_STATUS = 0x06047440u;      // base + 0x80
constexpr uint32_t SND_ANALYSIS_BLOCK = 0x06047444u;  // base + 0x90
constexpr uint32_t SND_ANALYSIS = 0x06047448u;        // base + 0x94
constexpr uint32_t SND_STATUS_PAIRS = 0x0604744Cu;    // base + 0xA0
constexpr uint32_t SND_COUNTERS = 0x06047450u;        // base + 0xB0
constexpr uint32_t SND_SLOT_PTR = 0x06047454u;        // current command slot
constexpr uint32_t TAMO_SF = 0x20100063u;             // tamo status flag (bit 0 busy)
constexpr uint32_t TAMO_COMREG = 0x2010001Fu;         // tamo command register (6 sound CPU on, 7 off)
constexpr uint32_t YLDE_SOUND_CTRL = 0x25B00400u;     // u16, 0x0200 at sound start-up
constexpr uint32_t F_060152DA = 0x060152DAu;          // sound: clear R5 bytes from R4
constexpr uint32_t F_060152F4 = 0x060152F4u;          // sound: area map lookup
constexpr uint32_t F_0601539C = 0x0601539Cu;          // sound: byte move (the run-time's)
constexpr uint32_t F_0601BE7C = 0x0601BE7Cu;          // run-time: R0 >> 28 (logical)
constexpr uint32_t F_0601BF50 = 0x0601BF50u;          // run-time: memory move R6 bytes R5 to R4
constexpr uint32_t F_0601BF94 = 0x0601BF94u;          // run-time: memory fill R6 bytes at R4 with R5

// Tamo peripheral library: registers and work area (the set-up record and the clock records are
// named above).
constexpr uint32_t TAMO_IREG0 = 0x20100001u;  // input registers 0-2 at + 2n
constexpr uint32_t TAMO_OREG0 = 0x20100021u;  // output registers 0-31 at + 2n
constexpr uint32_t TAMO_SR = 0x20100061u;     // status register (also the end of the output registers)
constexpr uint32_t TAMO_DDR1 = 0x20100079u;
constexpr uint32_t TAMO_DDR2 = 0x2010007Bu;
constexpr uint32_t TAMO_IOSEL = 0x2010007Du;
constexpr uint32_t TAMO_EXLE = 0x2010007Fu;
constexpr uint32_t BIOS_SET_ORIX_INT = 0x06000300u;  // u32: the BIOS service that sets an orix handler
constexpr uint32_t BIOS_CHANGE_MASK = 0x06000344u;   // u32: the BIOS service that changes the orix mask
constexpr uint32_t PER_RESET_FLAG = 0x06047458u;     // u8
constexpr uint32_t PER_STATUS_VALID = 0x0604746Cu;   // u8
constexpr uint32_t PER_INCOMPLETE = 0x0604746Du;     // u8
constexpr uint32_t PER_TIME_NEW = 0x0604746Eu;       // u8
constexpr uint32_t PER_PARAMS = 0x0604746Fu;         // 3 x u8
constexpr uint32_t PER_TOGGLE = 0x06047472u;         // u8
constexpr uint32_t PER_MODE = 0x06047473u;           // u8
constexpr uint32_t PER_INTERVAL = 0x06047474u;       // u8
constexpr uint32_t PER_MAX = 0x06047476u;            // u16
constexpr uint32_t PER_KEPT = 0x06047478u;           // u8
constexpr uint32_t PER_BUFFER = 0x0604747Cu;
constexpr uint32_t PER_ENTRIES = 0x06047480u;
constexpr uint32_t PER_INTERVAL_COUNT = 0x06047484u;
constexpr uint32_t PER_FRONT_TABLE = 0x06047488u;
constexpr uint32_t PER_BACK_TABLE = 0x0604748Cu;
constexpr uint32_t PER_TABLE_TMP = 0x06047490u;
constexpr uint32_t PER_STAGING = 0x06047494u;
constexpr uint32_t PER_PORTS_A = 0x060474B8u;  // 2 x {status nibble, connectors}
constexpr uint32_t PER_PORTS_B = 0x060474BCu;
constexpr uint32_t PER_FRONT_PORTS = 0x060474C0u;
constexpr uint32_t PER_BACK_PORTS = 0x060474C4u;
constexpr uint32_t PER_PORTS_TMP = 0x060474C8u;
constexpr uint32_t PER_RESET_COUNT = 0x060474CCu;
constexpr uint32_t PER_READ_ADDR = 0x060474D0u;
constexpr uint32_t PER_PORT = 0x060474D4u;
constexpr uint32_t PER_PORTS_READ = 0x060474D8u;
constexpr uint32_t PER_PARSE_STATE = 0x060474DCu;  // u8
constexpr uint32_t PER_CONNECTORS = 0x060474E0u;
constexpr uint32_t PER_ID_EXPECTED = 0x060474E8u;  // the six parser step flags
constexpr uint32_t PER_EXT_SIZE_EXPECTED = 0x060474E9u;
constexpr uint32_t PER_COPY_STRIDE = 0x06047498u;  // u8
constexpr uint32_t PER_COPY_SOURCE = 0x0604749Cu;
constexpr uint32_t PER_STAGE_CURSOR = 0x060474A0u;
constexpr uint32_t PER_COPY_COUNT = 0x060474E4u;  // u8 data bytes to copy
constexpr uint32_t PER_SIZE = 0x060474E5u;        // u8 data size of the current peripheral
constexpr uint32_t PER_STAGE_NEXT = 0x060474E6u;  // u8
constexpr uint32_t PER_SKIP = 0x060474E7u;        // u8
constexpr uint32_t F_06015DAC = 0x06015DACu;      // tamo: table-full check
constexpr uint32_t F_06015DC4 = 0x06015DC4u;      // tamo: batch-end check
constexpr uint32_t F_06015DF8 = 0x06015DF8u;      // tamo: stage the rest of a batch
constexpr uint32_t F_06015E30 = 0x06015E30u;      // tamo: copy data into the current entry
constexpr uint32_t F_0601606A = 0x0601606Au;      // tamo: complete one port
constexpr uint32_t F_06015EA8 = 0x06015EA8u;      // tamo: reset the collection cycle
constexpr uint32_t F_06015F78 = 0x06015F78u;      // tamo: fill missing entries
constexpr uint32_t F_06015FD4 = 0x06015FD4u;      // tamo: back entry byte 0
constexpr uint32_t F_06015FF2 = 0x06015FF2u;      // tamo: back entry byte 1
constexpr uint32_t F_060157B6 = 0x060157B6u;      // tamo: interrupt handler (orix vector 0x47)
constexpr uint32_t F_06016020 = 0x06016020u;      // tamo: complete an unfinished cycle
// Orix DMA levels: registers of level n at + 0x20 n; the kernel's saved handlers and busy bytes.
constexpr uint32_t ODMA_BASE = 0x25FE0000u;
constexpr uint32_t ODMA_SAVED_ORIX = 0x0604750Cu;    // 3 x u32
constexpr uint32_t ODMA_SAVED_SH2 = 0x06047518u;     // 3 x u32
constexpr uint32_t ODMA_BUSY = 0x06047524u;          // 3 x u8
constexpr uint32_t BIOS_GET_ORIX_INT = 0x06000304u;  // u32: the BIOS service that gets an orix handler
constexpr uint32_t BIOS_GET_SH2_INT = 0x06000314u;   // u32: the BIOS service that gets an SH-2 vector
constexpr uint32_t F_0601A648 = 0x0601A648u;         // orix DMA: end handler of level 0 (vector 0x4B)
constexpr uint32_t F_0601A6B8 = 0x0601A6B8u;         // orix DMA: end handler of level 1 (vector 0x4A)
constexpr uint32_t F_0601A728 = 0x0601A728u;         // orix DMA: end handler of level 2 (vector 0x49)
// CD-block library and command layer.
constexpr uint32_t CDB_HIRQ = 0x25890008u;  // interrupt flags
constexpr uint32_t CDB_HIRQ_MASK = 0x2589000Cu;
constexpr uint32_t CDB_CR1 = 0x25890018u;            // CR1-CR4 at + 4 n
constexpr uint32_t CDB_DATA = 0x25898000u;           // data register
constexpr uint32_t CDB_HIRQ_SOFT = 0x06047428u;      // u16 software copy of the interrupt flags
constexpr uint32_t CDB_STATUS = 0x06047500u;         // the kept drive status record (12 bytes)
constexpr uint32_t CDB_TEMPLATE = 0x0601D698u;       // kernel data: the 8-byte command template
constexpr uint32_t CDB_POS_DEFAULT = 0x0601D628u;    // kernel data: 3 position bytes of kind 0
constexpr uint32_t CDB_POS_UNCHANGED = 0x0601D62Bu;  // kernel data: 3 position bytes of kind 3
constexpr uint32_t F_06013B32 = 0x06013B32u;         // CD block: stable report read
constexpr uint32_t F_06013D88 = 0x06013D88u;         // CD block: transfer wait
constexpr uint32_t F_06013DE8 = 0x06013DE8u;         // CD block: command 0x06 (end of a transfer)
constexpr uint32_t F_06013E86 = 0x06013E86u;         // CD block: position encoding
constexpr uint32_t F_06013F9C = 0x06013F9Cu;         // CD block: interrupt flags write
constexpr uint32_t F_06013FB0 = 0x06013FB0u;         // CD block: interrupt flags reset
constexpr uint32_t F_06014090 = 0x06014090u;         // CD block: issue routine
constexpr uint32_t F_06014138 = 0x06014138u;         // CD block: flag wait
constexpr uint32_t F_0601416A = 0x0601416Au;         // CD block: command registers write
constexpr uint32_t F_06014198 = 0x06014198u;         // CD block: command registers read
constexpr uint32_t F_0601BD48 = 0x0601BD48u;         // run-time: byte block copy R0 bytes R2 to R1
constexpr uint32_t F_0601A3C0 = 0x0601A3C0u;         // CD block: command record from the template
constexpr uint32_t F_0601A3D2 = 0x0601A3D2u;         // CD block: issue, response to the caller
constexpr uint32_t F_0601A3D6 = 0x0601A3D6u;         // CD block: issue, the whole report kept
constexpr uint32_t F_0601A3E8 = 0x0601A3E8u;         // CD block: issue core
constexpr uint32_t F_0601A49C = 0x0601A49Cu;         // CD block: response to drive status record
constexpr uint32_t F_0601ACB8 = 0x0601ACB8u;         // CD block: guarded issue of a result query
constexpr uint32_t F_06013FC2 = 0x06013FC2u;         // CD block: bits into the interrupt-flag copy
constexpr uint32_t F_06013FEC = 0x06013FECu;         // CD block: data read
constexpr uint32_t F_06014052 = 0x06014052u;         // CD block: issue at interrupt level 15
constexpr uint32_t F_0601BC88 = 0x0601BC88u;         // run-time: longword block copy R0 bytes R2 to R1
// vrn file-system library.
constexpr uint32_t VRN_LIB = 0x06047420u;             // u32: the library's work area
constexpr uint32_t ACCESS_METHODS = 0x0601D630u;      // kernel data: 4 method addresses per access kind
constexpr uint32_t BIOS_FILE_SERVICES = 0x06000248u;  // u32: bit 4 of its low byte = BIOS file services
constexpr uint32_t BIOS_FILE_CHECK = 0x060003D4u;     // u32: the BIOS service that checks a BIOS file
constexpr uint32_t MEMFILE_HEAD = 0x06047424u;        // u32: the memory-file chain's first record, 0 = none
constexpr uint32_t MEMFILE_XFER = 0x06047528u;        // the memory files' transfer descriptor (5 words)
constexpr uint32_t BIOSFILE_XFER = 0x0604753Cu;       // the BIOS files' transfer descriptor (5 words)
constexpr uint32_t BIOS_FILE_READ = 0x060003CCu;      // u32: BIOS service: read a BIOS file's sector
constexpr uint32_t BIOS_FILE_RELEASE = 0x060003D8u;   // u32: BIOS service: release a BIOS file
constexpr uint32_t BIOS_FILE_SOURCE = 0x060003DCu;    // u32: BIOS service: where the data will be read from
constexpr uint32_t F_060198F6 = 0x060198F6u;          // memory file: seek
constexpr uint32_t F_0601994A = 0x0601994Au;          // memory file: position
constexpr uint32_t F_0601A350 = 0x0601A350u;          // BIOS file: seek
constexpr uint32_t F_0601A3A4 = 0x0601A3A4u;          // BIOS file: position
constexpr uint32_t F_0601A8FE = 0x0601A8FEu;          // memory files: a record's data, size and value
constexpr uint32_t F_0601A9CA = 0x0601A9CAu;          // memory files: record n of the chain
constexpr uint32_t F_0601AB32 = 0x0601AB32u;          // BIOS file: the sectors of one transfer
constexpr uint32_t ONCHIP_LEFT_COUNT = 0x060474F4u;   // bytes left after an on-chip transfer's longwords
constexpr uint32_t ONCHIP_LEFT_SOURCE = 0x060474F8u;  // the source after the longwords
constexpr uint32_t ONCHIP_LEFT_DEST = 0x060474FCu;    // the destination after the longwords
constexpr uint32_t F_06019DD0 = 0x06019DD0u;          // transfer: on-chip DMA transfer
constexpr uint32_t F_06019EB0 = 0x06019EB0u;          // transfer: on-chip wait and finish
constexpr uint32_t F_0601A150 = 0x0601A150u;          // transfer: leftover bytes
constexpr uint32_t F_0601A4C0 = 0x0601A4C0u;          // orix DMA: level registers from a record
constexpr uint32_t F_0601A520 = 0x0601A520u;          // orix DMA: level start
constexpr uint32_t F_0601A5F0 = 0x0601A5F0u;          // orix DMA: busy query
constexpr uint32_t BIOS_FILE_COUNT = 0x060003C4u;     // u32: BIOS service: the number of BIOS files
constexpr uint32_t BIOS_FILE_INFO = 0x060003C8u;      // u32: BIOS service: a BIOS file's size and name
constexpr uint32_t F_06018D54 = 0x06018D54u;          // directory: build an id table
constexpr uint32_t F_06018F20 = 0x06018F20u;          // directory: build a name table
constexpr uint32_t F_060190FC = 0x060190FCu;          // ISO 9660: open the stream
constexpr uint32_t F_06019354 = 0x06019354u;          // ISO 9660: parse the next record
constexpr uint32_t F_06019670 = 0x06019670u;          // directory: entry from a disc record
constexpr uint32_t F_0601968C = 0x0601968Cu;          // directory: memory-file entry
constexpr uint32_t F_060196B2 = 0x060196B2u;          // directory: BIOS file entry
constexpr uint32_t F_060196D0 = 0x060196D0u;          // directory: BIOS file by name
constexpr uint32_t F_06019750 = 0x06019750u;          // directory: BIOS file listed?
constexpr uint32_t F_06019772 = 0x06019772u;          // directory: name-table entry by name
constexpr uint32_t F_060197BC = 0x060197BCu;          // directory: clear the chain's listed marks
constexpr uint32_t F_0601A950 = 0x0601A950u;          // memory files: number of links
constexpr uint32_t F_0601A978 = 0x0601A978u;          // memory files: a record's name
constexpr uint32_t F_0601A994 = 0x0601A994u;          // memory files: set a record's listed mark
constexpr uint32_t F_0601A9B0 = 0x0601A9B0u;          // memory files: a record's listed mark
constexpr uint32_t F_0601C014 = 0x0601C014u;          // library: bounded string compare
constexpr uint32_t F_0601C054 = 0x0601C054u;          // library: bounded string copy
constexpr uint32_t F_0601665C = 0x0601665Cu;          // CD access: prepare a file's access part
constexpr uint32_t F_06016760 = 0x06016760u;          // CD access: sectors waiting in a file's partition
constexpr uint32_t F_060175F8 = 0x060175F8u;          // CD access: a file's information from the CD block
constexpr uint32_t F_060189F4 = 0x060189F4u;          // file record: sector size of an attribute
constexpr uint32_t F_0601A7A8 = 0x0601A7A8u;          // memory file: open
constexpr uint32_t XFER_ROUTINES = 0x0601D668u;       // kernel data: 4 rows of {prepare, start, wait}
constexpr uint32_t F_060165EC = 0x060165ECu;          // access method 1 of a handle's kind
constexpr uint32_t F_0601660C = 0x0601660Cu;          // access method 2 of a file record's kind
constexpr uint32_t F_06016634 = 0x06016634u;          // access method 3 of a handle's kind
constexpr uint32_t F_0601998A = 0x0601998Au;          // transfer block: setting
constexpr uint32_t F_06019996 = 0x06019996u;          // transfer block: unit size
constexpr uint32_t F_06019B52 = 0x06019B52u;          // transfer layer: one engine pass
constexpr uint32_t F_06019C50 = 0x06019C50u;          // transfer layer: state 0
constexpr uint32_t F_06019CC8 = 0x06019CC8u;          // transfer layer: state 1
constexpr uint32_t F_06019FA4 = 0x06019FA4u;          // transfer layer: state 2 (prepare)
constexpr uint32_t F_06019FF6 = 0x06019FF6u;          // transfer layer: state 3 (start)
constexpr uint32_t F_0601A0D8 = 0x0601A0D8u;          // transfer layer: state 4 (wait)
constexpr uint32_t F_0601A198 = 0x0601A198u;          // transfer block: free destination space
constexpr uint32_t F_0601A1AA = 0x0601A1AAu;          // transfer layer: reserve the destination record
constexpr uint32_t F_0601A1D8 = 0x0601A1D8u;          // transfer layer: free the destination record
constexpr uint32_t F_0601339C = 0x0601339Cu;          // vrn: record an error
constexpr uint32_t F_060132C8 = 0x060132C8u;          // vrn: allocate a handle record
constexpr uint32_t F_0601330C = 0x0601330Cu;          // vrn: free a handle record
constexpr uint32_t F_06012814 = 0x06012814u;          // vrn: position
constexpr uint32_t F_06013312 = 0x06013312u;          // vrn: release a handle's request resources
constexpr uint32_t F_06013436 = 0x06013436u;          // vrn: remove a handle from the active list
constexpr uint32_t F_06013490 = 0x06013490u;          // vrn: handle set-up
constexpr uint32_t F_06013958 = 0x06013958u;          // vrn: release a handle
constexpr uint32_t F_06016748 = 0x06016748u;          // CD access: release a disc file's access part
constexpr uint32_t F_0601883C = 0x0601883Cu;          // CD read method: move the drive to a position
constexpr uint32_t F_06018490 = 0x06018490u;          // file record: open a disc file
constexpr uint32_t F_06019954 = 0x06019954u;          // transfer block: start
constexpr uint32_t F_0601980A = 0x0601980Au;          // file record: open a memory file
constexpr uint32_t F_060199B4 = 0x060199B4u;          // transfer block: piece limit
constexpr uint32_t F_060199C6 = 0x060199C6u;          // transfer layer: stop
constexpr uint32_t F_0601A236 = 0x0601A236u;          // BIOS file: open
constexpr uint32_t F_0601A3AE = 0x0601A3AEu;          // BIOS file: release
constexpr uint32_t F_0601BBE0 = 0x0601BBE0u;          // run-time: R0 = R1 / R0 (unsigned)
constexpr uint32_t VOLUME_SIGNATURE =
    0x0601D620u;                                   // kernel data: the 6 bytes a volume descriptor starts with
constexpr uint32_t F_0601860A = 0x0601860Au;       // disc file: read step (method table)
constexpr uint32_t F_0601873C = 0x0601873Cu;       // disc file: release (method table)
constexpr uint32_t F_06018822 = 0x06018822u;       // disc file: seek (method table)
constexpr uint32_t F_06018816 = 0x06018816u;       // disc file: position (method table)
constexpr uint32_t F_06019890 = 0x06019890u;       // memory file: read step (method table)
constexpr uint32_t F_060198E4 = 0x060198E4u;       // memory file: release (method table)
constexpr uint32_t F_0601A2D8 = 0x0601A2D8u;       // BIOS file: read step (method table)
constexpr uint32_t F_0601A33E = 0x0601A33Eu;       // BIOS file: release (method table)
constexpr uint32_t F_06013154 = 0x06013154u;       // vrn: the method table
constexpr uint32_t F_060131C8 = 0x060131C8u;       // vrn: work-area start
constexpr uint32_t F_0601324E = 0x0601324Eu;       // vrn: a table's file count
constexpr uint32_t F_060125BC = 0x060125BCu;       // vrn: make a table current
constexpr uint32_t F_06013534 = 0x06013534u;       // vrn: read the volume descriptor
constexpr uint32_t F_0601360A = 0x0601360Au;       // vrn: the root directory entry
constexpr uint32_t F_060136B0 = 0x060136B0u;       // vrn: read the root directory
constexpr uint32_t F_060130DC = 0x060130DCu;       // vrn: copy a table entry
constexpr uint32_t F_06016F04 = 0x06016F04u;       // CD access: the first data track's frame address
constexpr uint32_t F_060183EC = 0x060183ECu;       // CD layer B: set-up
constexpr uint32_t F_06018922 = 0x06018922u;       // CD read method: the drive class
constexpr uint32_t F_06018C00 = 0x06018C00u;       // directory: load a table
constexpr uint32_t F_06018C22 = 0x06018C22u;       // directory: name lookup
constexpr uint32_t F_06018CD6 = 0x06018CD6u;       // CD layer B: the CD block's directory change
constexpr uint32_t F_060197EC = 0x060197ECu;       // CD layer B: file-system start-up
constexpr uint32_t F_0601A20C = 0x0601A20Cu;       // BIOS files: the services test
constexpr uint32_t F_0601BF1C = 0x0601BF1Cu;       // library: memory compare
constexpr uint32_t CDACC_WORK = 0x060474F0u;       // u32: the current CD access work area
constexpr uint32_t F_06013ACC = 0x06013ACCu;       // vrn: the kept drive status for the CD layers
constexpr uint32_t F_06013F88 = 0x06013F88u;       // CD block: interrupt flags mask write
constexpr uint32_t F_06016B98 = 0x06016B98u;       // CD access: set-up
constexpr uint32_t F_0601747C = 0x0601747Cu;       // CD access: start a directory request
constexpr uint32_t F_060176F8 = 0x060176F8u;       // CD access: one server pass
constexpr uint32_t F_060178BE = 0x060178BEu;       // CD access: server wait countdown
constexpr uint32_t F_060178C6 = 0x060178C6u;       // CD access: run the server until idle
constexpr uint32_t F_060182AC = 0x060182ACu;       // CD layer B: interrupt flag test
constexpr uint32_t F_06018356 = 0x06018356u;       // CD layer B: status byte refresh
constexpr uint32_t F_0601A798 = 0x0601A798u;       // memory files: clear the transfer descriptor
constexpr uint32_t F_0601A8F8 = 0x0601A8F8u;       // memory files: the chain head
constexpr uint32_t F_0601B59C = 0x0601B59Cu;       // CD block: command 0x46 (filter connection)
constexpr uint32_t F_060172DC = 0x060172DCu;       // CD access: status read (drive status record, flags)
constexpr uint32_t F_060176C6 = 0x060176C6u;       // CD access: free sectors in the CD buffer
constexpr uint32_t F_06016870 = 0x06016870u;       // CD access: sectors handed over
constexpr uint32_t F_060188D8 = 0x060188D8u;       // file record: interleave mapping
constexpr uint32_t F_06016B76 = 0x06016B76u;       // CD access: does the file hold the drive
constexpr uint32_t F_06016B82 = 0x06016B82u;       // CD access: release the drive
constexpr uint32_t F_06016B3E = 0x06016B3Eu;       // CD access: take the drive
constexpr uint32_t F_06016B02 = 0x06016B02u;       // CD access: connect the file's filter
constexpr uint32_t F_060170F2 = 0x060170F2u;       // CD access: play
constexpr uint32_t F_06016858 = 0x06016858u;       // CD access: delete the partition's sectors
constexpr uint32_t F_06016AF0 = 0x06016AF0u;       // CD access: seek
constexpr uint32_t F_0601688C = 0x0601688Cu;       // CD access: disc-file seek
constexpr uint32_t F_060198A6 = 0x060198A6u;       // memory file: read step, second half
constexpr uint32_t F_06018AB8 = 0x06018AB8u;       // CD read method: read planning
constexpr uint32_t F_06018A32 = 0x06018A32u;       // CD read method: class to status
constexpr uint32_t F_0601A2EE = 0x0601A2EEu;       // BIOS file: read step, continuation
constexpr uint32_t F_0601AA08 = 0x0601AA08u;       // BIOS files: clear the transfer descriptor
constexpr uint32_t F_0601AA18 = 0x0601AA18u;       // BIOS file: access part set-up
constexpr uint32_t ISO_NAME_SELF = 0x0601D660u;    // kernel data: the name of a directory's own record
constexpr uint32_t ISO_NAME_PARENT = 0x0601D664u;  // kernel data: the name of the parent's record
constexpr uint32_t F_0601911A = 0x0601911Au;       // ISO 9660: stream byte copy
constexpr uint32_t F_060191F8 = 0x060191F8u;       // ISO 9660: byte reader
constexpr uint32_t F_06019214 = 0x06019214u;       // ISO 9660: big-endian 16-bit reader
constexpr uint32_t F_06019230 = 0x06019230u;       // ISO 9660: both-byte-order 16-bit reader
constexpr uint32_t F_06019274 = 0x06019274u;       // ISO 9660: both-byte-order 32-bit reader
constexpr uint32_t F_060192B8 = 0x060192B8u;       // ISO 9660: big-endian 32-bit reader
constexpr uint32_t F_060192D4 = 0x060192D4u;       // ISO 9660: record length

constexpr uint32_t F_06014CB2 = 0x06014CB2u;  // sound: slot-writing tail of the long-form MIDI message
constexpr uint32_t F_0601536C = 0x0601536Cu;  // sound: pan code of R4
constexpr uint32_t F_060153A2 = 0x060153A2u;  // sound: command slot finder
// On-chip DMA controller: channel n at + 16 n (selection register at + n).
constexpr uint32_t DMAC_SAR0 = 0xFFFFFF80u;        // source; +4 destination, +8 count
constexpr uint32_t DMAC_CHCR0 = 0xFFFFFF8Cu;       // control word
constexpr uint32_t DMAC_DRCR0 = 0xFFFFFE71u;       // request/response selection, 8 bits
constexpr uint32_t DMAC_DMAOR = 0xFFFFFFB0u;       // operation register
constexpr uint32_t DMA_LAST_DEST = 0x06047418u;    // the kernel's last channel-0 copy: destination
constexpr uint32_t DMA_LAST_LENGTH = 0x0604741Cu;  // and its length in bytes
constexpr uint32_t F_060163F8 = 0x060163F8u;       // cache: purge the lines of R5 bytes from R4
constexpr uint32_t F_06016428 = 0x06016428u;       // DMA: operation register from a record
constexpr uint32_t F_06016470 = 0x06016470u;       // DMA: channel set-up from a record
constexpr uint32_t F_06016564 = 0x06016564u;       // DMA: channel start
constexpr uint32_t F_06016576 = 0x06016576u;       // DMA: channel stop
constexpr uint32_t F_06016594 = 0x06016594u;       // DMA: error flags into a record
constexpr uint32_t F_060165A6 = 0x060165A6u;       // DMA: transfer-end flag
constexpr uint32_t F_0601BDE6 = 0x0601BDE6u;       // run-time: R0 << 14
constexpr sh2_saves SAVES_0601B6A0{2, 3};
constexpr sh2_saves SAVES_0601B754{2};  // also the tail 0601B792
constexpr sh2_saves SAVES_0601B7A4{2, 3, 4};
constexpr sh2_saves SAVES_0601B86C{3, 4};
constexpr sh2_saves SAVES_0601BBE0{2};
constexpr sh2_saves SAVES_0601BBCC{SH2_PR};
constexpr sh2_saves SAVES_0601BC88{3, 2};  // R2 only for more than 64 bytes
constexpr sh2_saves SAVES_0601BC9E{3};     // the copy-ladder entries and 0601BCDE pop R3
constexpr sh2_saves SAVES_0601BD48{2, 3, 4};
constexpr sh2_saves SAVES_0601BD80{3, 4};
constexpr sh2_saves SAVES_0601BFB0{3, 4, 5, 6};  // 0601BFAC pushes R3, R4 and goes on at 0601BFB0
constexpr sh2_saves SAVES_0601C054{13};
constexpr sh2_saves SAVES_0601B944{2};
constexpr sh2_saves SAVES_06015428{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060155C2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the two pointer words
constexpr sh2_saves SAVES_06015F78{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06018922{14, 13, SH2_PR};                    // also 06018A32; then 12 bytes
constexpr sh2_saves SAVES_06018AB8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain through 06018AD2
constexpr sh2_saves SAVES_0601860C{14, 13, 12, 11,
                                   SH2_PR};      // a push chain (06018610-06018618); then 32 bytes
constexpr sh2_saves SAVES_0601873C{14, SH2_PR};  // also 060187C4
constexpr sh2_saves SAVES_0601883C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060182AC{SH2_PR};  // also 06018356, 060183EC, 060197EC
constexpr sh2_saves SAVES_06018390{14, SH2_PR};
constexpr sh2_saves SAVES_06018112{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the counter pointer
constexpr sh2_saves SAVES_06018CD6{14, 13, SH2_PR};                    // then two stack words
constexpr sh2_saves SAVES_060131C8{14, SH2_PR};
constexpr sh2_saves SAVES_060125BC{14, 13, SH2_PR};            // also 06012610, 0601265E, 060130DC
constexpr sh2_saves SAVES_0601386A{14, 13, SH2_PR, SH2_MACL};  // then the 12-byte entry copy
constexpr sh2_saves SAVES_06012518{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06013534{14, 13, 12, SH2_PR};  // then the 12-byte entry
constexpr sh2_saves SAVES_0601360A{14, SH2_PR};
constexpr sh2_saves SAVES_060136B0{14, 13, 12, SH2_PR};  // then the 12-byte entry
constexpr sh2_saves SAVES_06012430{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06013490{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060126C0{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06013312{
    14, 13,
    SH2_PR};  // also 06013958, 06012750, 06012814, 060128E4, 06012948, 0601289A, the settings, 06013052
constexpr sh2_saves SAVES_0601276C{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06012852{14, SH2_PR};  // a push chain with 06012854; then two stack words
constexpr sh2_saves SAVES_06019954{14, SH2_PR};
constexpr sh2_saves SAVES_06019C50{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06019CC8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06019FF6{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06019B52{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06019A5C{14, 13, 12, SH2_PR};  // also 06019ADE
constexpr sh2_saves SAVES_060199C6{14, 13, 12, SH2_PR};  // then a stack word
constexpr sh2_saves SAVES_06018490{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0601980A{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0601855E{14, SH2_PR};
constexpr sh2_saves SAVES_060188D8{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06019772{14, 13, 12, 11, SH2_PR};  // also 06018C22
constexpr sh2_saves SAVES_060197BC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060196D0{14, 13, 12, 11, SH2_PR};            // then 20 bytes
constexpr sh2_saves SAVES_06018D54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 06018F20; then 92 bytes
constexpr sh2_saves SAVES_06019D14{13, 14, SH2_PR};                    // then the 40-byte parameter record
constexpr sh2_saves SAVES_06019D8C{SH2_PR};                            // also 06019EB0
constexpr sh2_saves SAVES_06019EFC{SH2_PR};  // also 06019F2A; then two argument words
constexpr sh2_saves SAVES_06019DD0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 52 bytes
constexpr sh2_saves SAVES_06019F58{13, 14};
constexpr sh2_saves SAVES_0601A978{SH2_PR};  // also 0601A9B0, 0601A8FE
constexpr sh2_saves SAVES_0601A994{14, SH2_PR};
constexpr sh2_saves SAVES_0601A7A8{14, SH2_PR};          // then a stack word
constexpr sh2_saves SAVES_0601A7F0{14, 13, 12, SH2_PR};  // also 0601AA30
constexpr sh2_saves SAVES_0601AA8A{14, 13, SH2_PR};      // then the byte-count word
constexpr sh2_saves SAVES_0601A8A6{14, 13, SH2_PR};      // also 0601AAF8
constexpr sh2_saves SAVES_0601911A{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060191F8{14, SH2_PR};  // every field reader; then an 8-byte local
constexpr sh2_saves SAVES_060192D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06019354{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three words
constexpr sh2_saves SAVES_0601339C{14, SH2_PR};
constexpr sh2_saves SAVES_0601A236{14, 13, 12, 11, SH2_PR, 6};
constexpr sh2_saves SAVES_06013BC0{
    SH2_PR};  // the CD-block library's command routines; then R7-R4, two records
constexpr sh2_saves SAVES_06013ADA{14, SH2_PR};
constexpr sh2_saves SAVES_06013D88{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06013FEC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06014052{SH2_PR};  // then the interrupt level
constexpr sh2_saves SAVES_06014090{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0601A3D6{SH2_PR};          // then the 8-byte response record
constexpr sh2_saves SAVES_0601A3E8{14, 13, SH2_PR};  // then a mask word and R7
constexpr sh2_saves SAVES_0601A458{SH2_PR};          // then the interrupt level
constexpr sh2_saves SAVES_0601ACB8{SH2_PR, 4, 5};
constexpr sh2_saves SAVES_0601B29C{SH2_PR};  // every CD-block command routine; then R7-R4 and two records
constexpr sh2_saves SAVES_0601A520{14, 13, 12, 8, SH2_PR};  // then the interrupt level
constexpr sh2_saves SAVES_0601A648{SH2_PR};  // also 0601A6B8, 0601A728; then the interrupt level
constexpr sh2_saves SAVES_060157B6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the interrupt level
constexpr sh2_saves SAVES_06015E30{14, 13, 12, SH2_MACL};
constexpr sh2_saves SAVES_06016020{SH2_PR};    // then the 24-byte completion record
constexpr sh2_saves SAVES_06015FD4{SH2_MACL};  // also 06015FF2
constexpr sh2_saves SAVES_06011698{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06011A88{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06011B38{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain to 06011B50; then 20 bytes
constexpr sh2_saves SAVES_06011872{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};      // a push chain from 06011874; also 06011954
constexpr sh2_saves SAVES_06011C18{14, 13, 12, 11, SH2_PR};  // a push chain to 06011C28; then 4 bytes
constexpr sh2_saves SAVES_06011C58{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes
constexpr sh2_saves SAVES_06011CC8{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain to 06011CDC; then 4 bytes
constexpr sh2_saves SAVES_06011D2C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain to 06011D3A; then 8 bytes
constexpr sh2_saves SAVES_06011E78{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 06011F80; then 40 bytes
constexpr sh2_saves SAVES_0601209C{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // also 060121D8; then 56 bytes
constexpr sh2_saves SAVES_06016470{SH2_PR};
constexpr sh2_saves SAVES_06012350{14, SH2_PR};  // then a 64-byte frame
constexpr sh2_saves SAVES_060123D8{SH2_PR};      // then the 8-byte status record
constexpr sh2_saves SAVES_0601433C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060141BC{14, 13, 12, 11, SH2_PR};  // a push chain: 060141BE-060141C4 push the rest
constexpr sh2_saves SAVES_060152F4{SH2_PR};
constexpr sh2_saves SAVES_060144CC{14, 13, 12, 11, SH2_PR};  // also 06014494; then two words for the lookup
constexpr sh2_saves SAVES_0601493A{14, 13, 12, SH2_PR};  // every sound command routine (the push chains too)
constexpr sh2_saves SAVES_060115A6{14, 13, 12, 11, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060162F4{3};                  // then SR
constexpr sh2_saves SAVES_06016318{13, 12, 11, 10, 9};  // a push chain: 0601631A-06016320 push the rest
constexpr sh2_saves SAVES_0601639C{13, 12, 11, 10};  // a push chain: 0601639E-060163A2 push the rest     //
                                                     // every variable shift, its ladder entries and 0601BB28
// Story mode (GAME.BIN): the kernel routines and variables the story-mode module uses.
constexpr uint32_t DEBUG_SWITCH = 0x0601D6C0u;  // u8: the debug controls are on
constexpr uint32_t ENDING = 0x0601D6C2u;        // u8: the ending number the ending module reads
constexpr uint32_t SAVED_CHARS = 0x0601DBC8u;   // 3 x 36 bytes: saved character records
constexpr uint32_t CHARS = 0x0601DC48u;         // 3 x 36 bytes: character records of the party slots
constexpr uint32_t CHAR_SIZE = 36;
constexpr uint32_t STORY_FRAMES = 0x0601DD68u;          // u32: frames since the stage entry
constexpr uint32_t STORY_PANELS = 0x0601DD6Cu;          // u8: non-zero selects the panel grid layout
constexpr uint32_t STORY_PAUSE = 0x0601DD6Du;           // u8: pause and continue-menu bits
constexpr uint32_t STORY_STAGE = 0x0601DD6Eu;           // s8: current stage
constexpr uint32_t STORY_NEXT = 0x0601DD6Fu;            // s8: next stage
constexpr uint32_t STORY_END = 0x0601DD70u;             // s8: end request, end countdown and exit code
constexpr uint32_t STORY_FIRST_ENEMY = 0x0601DD71u;     // u8: first enemy slot
constexpr uint32_t STORY_WAVES = 0x0601DD72u;           // u8: wave counter
constexpr uint32_t STORY_EVENT = 0x0601DD73u;           // u8: event-mode byte
constexpr uint32_t STORY_FLAGS = 0x0601DD74u;           // u32 x 8: story flag words
constexpr uint32_t STORY_PARTY = 0x0601DD94u;           // s8 x 3: companion, player 1, player 2
constexpr uint32_t STORY_ACTORS = 0x0601DE48u;          // u32 x 32: actor table
constexpr uint32_t STORY_SUBTASKS = 0x0601DEC8u;        // u32 x 32: actor sub-task table
constexpr uint32_t STORY_PANEL_TABLE = 0x0601DF48u;     // u32 x 32: panel table
constexpr uint32_t OPT_IDLE_END = 0x0601D7C9u;          // u8: non-zero ends unattended play when idle
constexpr uint32_t OPT_HIT_COUNT = 0x0601D7CBu;         // u8: options row 5, show the consecutive hits
constexpr uint32_t OPT_PANEL_LAYOUT = 0x0601D7CCu;      // u8: options row 7, status panel layout
constexpr uint32_t OPT_VALUE_BOX = 0x0601D7CDu;         // u8: options row 8, the panels' value box
constexpr uint32_t COLOUR_OFFSET_A = 0x0601DE34u;       // s16 x 3: colour offset A as published
constexpr uint32_t COLOUR_OFFSET_TARGET = 0x0601DE3Au;  // s16 x 3
constexpr uint32_t COLOUR_OFFSET_BASE = 0x0601DE40u;    // s16 x 3
constexpr uint32_t COLOURS = 0x06028C3Cu;               // 2048 x u16: current colour table
constexpr uint32_t COLOURS_BASE = 0x06029C3Cu;          // 2048 x u16: base colour table
constexpr uint32_t COLOURS_THIRD = 0x0602AC3Cu;         // 2048 x u16: third colour table
constexpr uint32_t LOW_RAM = 0x00200000u;               // low work RAM: the party's load area
constexpr uint32_t SOUND_BUFFER = 0x00258000u;          // low work RAM: sound-set load buffer
constexpr uint32_t F_0600413A = 0x0600413Au;            // display and system set-up, variant A
constexpr uint32_t F_06004270 = 0x06004270u;            // display and system set-up, variant B
constexpr uint32_t F_060060E8 = 0x060060E8u;            // zfx2 set-up for mode R4
constexpr uint32_t F_0600626A = 0x0600626Au;            // display on
constexpr uint32_t F_06006276 = 0x06006276u;            // display off
constexpr uint32_t F_060071D4 = 0x060071D4u;            // queue the colour table R4 for colour RAM
constexpr uint32_t F_06005BE0 = 0x06005BE0u;            // VRAM slot pool for actor patterns
constexpr uint32_t F_06005CB2 = 0x06005CB2u;            // object record defaults, kind 3
constexpr uint32_t F_06007D22 = 0x06007D22u;            // copy player R4's pad record to the stack argument
constexpr uint32_t F_06007F2C = 0x06007F2Cu;            // held buttons of player R4
constexpr uint32_t F_06007F68 = 0x06007F68u;            // newly pressed buttons of player R4
constexpr uint32_t F_06007FF4 = 0x06007FF4u;            // reset-combination test
constexpr uint32_t F_060082B4 = 0x060082B4u;            // sound effect R4
constexpr uint32_t F_06008604 = 0x06008604u;            // sound-system reset
constexpr uint32_t F_06008CE4 = 0x06008CE4u;            // load sound set R5 through buffer R4
constexpr uint32_t F_06008D80 = 0x06008D80u;            // load story sound set R5 as bank 1 through buffer R4
constexpr uint32_t F_0600938C = 0x0600938Cu;            // empty the task table
constexpr uint32_t F_060090A8 = 0x060090A8u;            // file-system set-up
constexpr uint32_t F_060093FA = 0x060093FAu;            // free the run of task records R4
constexpr uint32_t F_06009478 = 0x06009478u;  // allocate a run of R6 task records in [R4, R5), handler R7
constexpr uint32_t F_060094F4 = 0x060094F4u;  // task records for R4 bytes
constexpr uint32_t F_06009930 = 0x06009930u;  // fill R6 longwords at R4 with R5
constexpr uint32_t F_0600D600 = 0x0600D600u;  // colour blend of the block R4
constexpr uint32_t F_0600D692 = 0x0600D692u;  // slave job: the colour shift of a block
constexpr uint32_t F_0600D730 = 0x0600D730u;  // task runner
constexpr uint32_t F_0601B944 = 0x0601B944u;  // compiler run-time: R0 = R0 << R1
constexpr uint32_t F_0601BA04 = 0x0601BA04u;  // compiler run-time: R0 = R0 >> R1 (arithmetic)
constexpr uint32_t F_0601B86C = 0x0601B86Cu;  // compiler run-time: R0 = R1 % R0 (unsigned)
constexpr uint32_t F_0601BBBC = 0x0601BBBCu;  // compiler run-time: R0 = |R4|
constexpr uint32_t F_06012336 = 0x06012336u;  // random number: the seed advanced

// Text: 16-bit-code text, string measures, ASCII text and its font.
constexpr uint32_t GLYPH_TABLE = 0x060473E8u;  // u32: the text font's glyph table (the font loader sets it)
constexpr uint32_t ASCII_FONT = 0x060473F0u;   // u32: where the ASCII font was loaded (zfx1 VRAM)
constexpr uint32_t ASCII_FONT_NAME = 0x0601D614u;  // the ASCII font file's name (kernel data)
constexpr uint32_t F_06005C9A = 0x06005C9Au;       // object record of kind 2
constexpr uint32_t F_060099FA = 0x060099FAu;       // number to digits
constexpr sh2_saves SAVES_0600A076{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0600A274{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain: 0600A278..0600A284
constexpr sh2_saves SAVES_0600A1EE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0600A422{14, 13, 12, 11, 10, SH2_PR};

// Palette colours: shift and blend of RGB555 arrays, and the work-area copy.
constexpr uint32_t COPY_SRC = 0x002C0000u;  // low work RAM, 8 KiB
constexpr uint32_t COPY_DST = 0x060E0000u;
constexpr sh2_saves SAVES_0600D692{8, 9, 10, 11, 12, 13, 14, SH2_PR};
constexpr sh2_saves SAVES_0600D600{8, 9, 10, 11, 12, 13, 14, SH2_PR};  // a push chain: 0600D602..0600D60E

// Front-end screens of the options, intro, experience and continue modules: the kernel routines and
// variables they use.
constexpr uint32_t LAYER_ENABLE = 0x06028828u;    // u16: work-RAM copy of zfx2 register 0x020
constexpr uint32_t BACK_TABLE_PTR = 0x06028A30u;  // u32: zfx2 VRAM address of the back-screen colour table
constexpr uint32_t TEXT_FONT = 0x060E4000u;       // the screens' text-font load address
constexpr uint32_t F_06005D4C =
    0x06005D4Cu;  // boxed rectangle {x0, y0, x1, y1} at R4, priority R5, outline R6
constexpr uint32_t F_06005E26 = 0x06005E26u;      // filled rectangle at R4, priority R5, colour R6
constexpr uint32_t F_06005E98 = 0x06005E98u;      // filled rectangle at R4 in the fixed colour, priority R5
constexpr uint32_t F_06006314 = 0x06006314u;      // back-screen colour: table R4, colour R5, per-line R6
constexpr uint32_t F_06007128 = 0x06007128u;      // load the picture file R4 into zfx2 VRAM, R5 x R6
constexpr uint32_t F_06007EAC = 0x06007EACu;      // copy player R4's pad record to the stack argument
constexpr uint32_t F_060084E4 = 0x060084E4u;      // sound request R4 from the second sound table
constexpr uint32_t F_06008A0C = 0x06008A0Cu;      // select sound mode R4
constexpr uint32_t F_06009AE2 = 0x06009AE2u;      // start a fade-in: step R4, enable R5, select R6; R0 = task
constexpr uint32_t F_06009B70 = 0x06009B70u;      // start a fade-out, arguments as the fade-in
constexpr uint32_t F_0600A048 = 0x0600A048u;      // load the text font to R4
constexpr uint32_t F_0600A076 = 0x0600A076u;      // draw the text record R4
constexpr uint32_t F_0600A19A = 0x0600A19Au;      // R0 = codes of the first line of the string R4
constexpr uint32_t F_0600A1EE = 0x0600A1EEu;      // number R4 as |R6| codes into R5
constexpr uint32_t MENU_CURSOR = 0x0601D6CAu;     // s16: the options top menu's item, kept across entries
constexpr uint32_t MAPPING_PLAYER = 0x0601D6C3u;  // s8: the player of the button-mapping screen
constexpr uint32_t OPT_UNLOCK = 0x0601D7CEu;      // s8: nonzero unlocks options rows 7 and 8
constexpr uint32_t ZFX1_FONT = 0x25C08000u;       // zfx1 VRAM: OPTION.BIN's ASCII font
constexpr uint32_t F_06005DC6 = 0x06005DC6u;      // rectangle outline at R4, priority R5, colour R6
constexpr uint32_t F_060080C4 = 0x060080C4u;      // key repeat R4: delay R5, interval R6, buttons R7
constexpr uint32_t F_060080D8 = 0x060080D8u;      // one frame of the key repeat R4 on the pad record R5
constexpr uint32_t F_0600A422 = 0x0600A422u;      // draw the ASCII text record R4
constexpr uint32_t F_0600A49C = 0x0600A49Cu;      // R0 = length of the 8-bit string R4
constexpr uint32_t F_060071E4 = 0x060071E4u;      // zfx2 colour offset: enable R4, select R5, offset R6
constexpr uint32_t F_0600920C = 0x0600920Cu;      // open the file named R4 for streaming; R0 = handle
constexpr uint32_t F_06009362 = 0x06009362u;      // close the streaming file R4
constexpr uint32_t F_06012350 = 0x06012350u;      // on-chip DMA of R6 longwords from R5 to R4
constexpr uint32_t F_060123D8 = 0x060123D8u;      // on-chip DMA poll: 0 done, 1 address error, 2 running
// ---- Versus start module: kernel services its screens call ----
constexpr uint32_t F_060081E0 = 0x060081E0u;  // load player R4's key map from the profile
constexpr uint32_t F_06008246 = 0x06008246u;  // store player R4's key map into the profile
constexpr uint32_t F_06007DBA = 0x06007DBAu;  // rescan the pads in use
constexpr uint32_t F_060098F4 = 0x060098F4u;  // copy R6 longwords from R5 to R4
// Backup-memory check at start-up: the save-library words of the BIOS, the save settings and the
// kernel's save read, defaults and validation.
constexpr uint32_t BIOS_KESP_INIT = 0x06000358u;   // u32: the save library's initialisation routine
constexpr uint32_t BIOS_KESP_TABLE = 0x06000354u;  // u32: the save library's service table
constexpr uint32_t KESP_STAT = 12;                 // service table: status (R4 device, R5 size, R6 record)
constexpr uint32_t KESP_DIR = 28;            // service table: directory (R4 device, R5 name, R6 n, R7 table)
constexpr uint32_t KESP_WORK = 0x060D8000u;  // the save library's work area
constexpr uint32_t KESP_SERVICES = 0x060D0000u;   // where the initialisation puts the service table
constexpr uint32_t SAVE_DEVICE = 0x060473E4u;     // s8: the save device of the run, 0 or 1
constexpr uint32_t SAVE_ENABLED = 0x060473E5u;    // u8: 1 = the save is read and written back
constexpr uint32_t SAVE_FILE_NAME = 0x0601D5F0u;  // the save file's name (kernel data)
constexpr uint32_t F_06009DCC = 0x06009DCCu;      // read the save into the save block: R0 = 0 read
constexpr uint32_t F_06004B1C = 0x06004B1Cu;      // default values into the save block
constexpr uint32_t F_06004E4C = 0x06004E4Cu;      // validate the save block: R0 = 0 valid, 1 invalid
constexpr uint32_t ZFX2_MODE_COPY = 0x06028828u;  // u16: the kernel's copy of a zfx2 register
constexpr uint32_t F_060062C0 = 0x060062C0u;      // display off, the word at R4 to the zfx2 mode register
// Object records: the record initialiser of draw kind 0.
constexpr uint32_t F_06005C82 = 0x06005C82u;  // object record defaults, draw kind 0

// Kernel services the intro player calls.
constexpr uint32_t F_0601BBCC = 0x0601BBCCu;  // string copy: R4 = to, R5 = from; R0 = R4
constexpr uint32_t F_06014DB8 =
    0x06014DB8u;  // sound command 0x85, PCM start: R4 = stream block, R5 = channel block
constexpr uint32_t F_06014EE8 = 0x06014EE8u;  // sound command 0x86, PCM stop: R4 = stream
constexpr uint32_t F_06014F56 = 0x06014F56u;  // sound command 0x8A, PCM change: R4 = channel block
constexpr uint32_t F_0600A1D4 = 0x0600A1D4u;  // R0 = the height in pixels of the 16-bit text R4 (16 a line)
constexpr uint32_t F_0600A24C = 0x0600A24Cu;  // clear the glyph table of the clipped text record R4
constexpr uint32_t F_0600A274 = 0x0600A274u;  // draw the clipped text record R4
constexpr uint32_t F_06008E34 = 0x06008E34u;  // load sound sets R5..R7 into banks 2 to 4 through buffer R4

// Experience module: the kernel's drawing services and data its pages and joining screen use.
constexpr uint32_t F_06005CCA = 0x06005CCAu;  // draw the object record R4 by its kind
constexpr uint32_t F_0600AA64 = 0x0600AA64u;  // polygon outline: priority R4, mode R5, colour R6, vertices R7
constexpr uint32_t F_0600AB18 = 0x0600AB18u;  // filled polygon: priority R4, mode R5, colour R6, vertices R7
constexpr uint32_t AVAILABLE = 0x0601D7D2u;   // s8 per character number: 0 = cannot be chosen
// ---- Intro module: kernel services its vertical-blank handler and picture sprite call ----
constexpr uint32_t F_06005F30 = 0x06005F30u;  // write the zfx1 register shadow to the chip
// ---- Options module's sound test: kernel services and data its rows use ----
constexpr uint32_t F_0600891C = 0x0600891Cu;       // CD-DA: seek to position R4 and play on, repeat R5
constexpr uint32_t SOUND_SET_INDEX = 0x0601C182u;  // s16 per sound set: its name's and offered flag's index

// Kernel services the story module calls.
constexpr uint32_t F_06009764 = 0x06009764u;  // kernel: R0 = sine of angle R4
constexpr uint32_t F_06009772 = 0x06009772u;  // kernel: R0 = cosine of angle R4
constexpr uint32_t F_06008058 = 0x06008058u;  // kernel: R0 = 1 when some player holds all buttons R4
constexpr uint32_t F_06009262 = 0x06009262u;  // kernel: start a no-wait read of file R4 to R5; R0 = its size
constexpr uint32_t F_06005D28 = 0x06005D28u;  // kernel: release the pattern slots of draw record R4
// ---- Ending module: kernel services its scenes call ----
constexpr uint32_t F_06009B1C =
    0x06009B1Cu;  // start a fade-out of the colour offset, arguments as the fade-in
constexpr uint32_t F_06009BAA = 0x06009BAAu;  // CD-DA level fade-in of step R4; R0 = its task
constexpr uint32_t F_060087F4 = 0x060087F4u;  // CD-DA track R4 from R6 sectors in, mode R5, muted
constexpr uint32_t F_06009976 = 0x06009976u;  // run-length decode from R5 to R4
// ---- vrn reads and the request server; the CD access layer (start-up, server, requests,
// partitions, filters and drive ownership, file streams) ----
constexpr uint32_t F_0601276C = 0x0601276Cu;  // vrn: seek
constexpr uint32_t F_06012948 = 0x06012948u;  // vrn: file information
constexpr uint32_t F_06012DD8 = 0x06012DD8u;  // vrn: resume test of a request
constexpr uint32_t F_060133CA = 0x060133CAu;  // vrn: find a handle in the active list
constexpr uint32_t F_06013404 = 0x06013404u;  // vrn: add a handle to the active list
constexpr uint32_t F_06013720 = 0x06013720u;  // vrn: CD side of a request
constexpr uint32_t F_060137C6 = 0x060137C6u;  // vrn: transfer side of a request
constexpr uint32_t F_060138CC = 0x060138CCu;  // vrn: start the CD side of a request
constexpr uint32_t F_060139A4 = 0x060139A4u;  // vrn: read mode of a handle
constexpr uint32_t F_060139B4 = 0x060139B4u;  // vrn: request completion test
constexpr uint32_t F_06013A02 = 0x06013A02u;  // vrn: transfer status code to request status
constexpr uint32_t F_06013A90 = 0x06013A90u;  // vrn: drive status by command 0x00
constexpr uint32_t F_06013C10 = 0x06013C10u;  // CD block: command 0x02 (table of contents)
constexpr uint32_t F_06013C68 = 0x06013C68u;  // CD block: command 0x03 (session information)
constexpr uint32_t F_06013F7C = 0x06013F7Cu;  // CD block: the data port address
constexpr uint32_t F_060165D2 = 0x060165D2u;  // access method 0 of a handle's kind, R5 = 0xFFFF, R6 = 0
constexpr uint32_t F_06016DE6 = 0x06016DE6u;  // CD access: hand out a filter
constexpr uint32_t F_06016E20 = 0x06016E20u;  // CD access: take a filter back
constexpr uint32_t F_06016E4E = 0x06016E4Eu;  // CD access: hand out a partition
constexpr uint32_t F_06016E7C = 0x06016E7Cu;  // CD access: empty and take back a partition
constexpr uint32_t F_06016F2A = 0x06016F2Au;  // CD access: give the drive to a new owner
constexpr uint32_t F_06016F68 = 0x06016F68u;  // CD access: take the drive back
constexpr uint32_t F_06016F8E = 0x06016F8Eu;  // CD access: is R4 the drive owner
constexpr uint32_t F_06016FB4 = 0x06016FB4u;  // CD access: queue a filter set-up
constexpr uint32_t F_06017092 = 0x06017092u;  // CD access: connect the drive to a filter
constexpr uint32_t F_06017154 = 0x06017154u;  // CD access: count and size a partition's sectors
constexpr uint32_t F_060171C0 = 0x060171C0u;  // CD access: sector data of a partition
constexpr uint32_t F_06017214 = 0x06017214u;  // CD access: end a sector-data transfer
constexpr uint32_t F_0601725A = 0x0601725Au;  // CD access: delete a partition's sectors
constexpr uint32_t F_060172B4 = 0x060172B4u;  // CD access: deletion pending for a partition?
constexpr uint32_t F_06017338 = 0x06017338u;  // CD access: seek
constexpr uint32_t F_06017500 = 0x06017500u;  // CD access: queue a filter connection
constexpr uint32_t F_060177EA = 0x060177EAu;  // CD access: is a request kind idle
constexpr uint32_t F_06017862 = 0x06017862u;  // CD access: request kind dispatcher
constexpr uint32_t F_060178F8 = 0x060178F8u;  // CD access: handler of kind 0 (filter set-ups)
constexpr uint32_t F_06017A90 = 0x06017A90u;  // CD access: handler of kind 1 (drive connection)
constexpr uint32_t F_06017AFC = 0x06017AFCu;  // CD access: handler of kind 2 (count and size)
constexpr uint32_t F_06017C4C = 0x06017C4Cu;  // CD access: handler of kind 3 (sector data)
constexpr uint32_t F_06017CDC = 0x06017CDCu;  // CD access: handler of kind 4 (deletion)
constexpr uint32_t F_06017E04 = 0x06017E04u;  // CD access: handler of kind 5 (move)
constexpr uint32_t F_06017F34 = 0x06017F34u;  // CD access: handler of kind 7 (directory change)
constexpr uint32_t F_06018112 = 0x06018112u;  // CD layer B: handler of kind 6 (filter connections)
constexpr uint32_t F_060182DC = 0x060182DCu;  // CD layer B: work-area reset
constexpr uint32_t F_06018390 = 0x06018390u;  // CD layer B: wait for a status report
constexpr uint32_t F_0601855E = 0x0601855Eu;  // file record: a disc file's read request
constexpr uint32_t F_06018594 = 0x06018594u;  // file record: geometry
constexpr uint32_t F_060187C4 = 0x060187C4u;  // CD read method: resume query
constexpr uint32_t F_0601999A = 0x0601999Au;  // transfer block: sector count
constexpr uint32_t F_060199BA = 0x060199BAu;  // transfer block: start flag
constexpr uint32_t F_06019A5C = 0x06019A5Cu;  // transfer layer: step with destination space
constexpr uint32_t F_06019ADE = 0x06019ADEu;  // transfer layer: step without destination space
constexpr uint32_t F_0601A1F4 = 0x0601A1F4u;  // transfer block: destination
constexpr uint32_t F_0601A458 = 0x0601A458u;  // CD block: the kept drive status at interrupt level 15
constexpr uint32_t F_0601AB74 = 0x0601AB74u;  // CD block: command 0x50 (buffer size)
constexpr uint32_t F_0601ABD0 = 0x0601ABD0u;  // CD block: command 0x51 (sector number)
constexpr uint32_t F_0601AC20 = 0x0601AC20u;  // CD block: command 0x52 (calculate actual size)
constexpr uint32_t F_0601AC6C = 0x0601AC6Cu;  // CD block: command 0x53 (get actual size)
constexpr uint32_t F_0601ACF0 = 0x0601ACF0u;  // CD block: command 0x54 (sector information)
constexpr uint32_t F_0601AE34 = 0x0601AE34u;  // CD block: command 0x60 (sector length)
constexpr uint32_t F_0601AE74 = 0x0601AE74u;  // CD block: command 0x61 (get sector data)
constexpr uint32_t F_0601AECC = 0x0601AECCu;  // CD block: command 0x62 (delete sector data)
constexpr uint32_t F_0601B014 = 0x0601B014u;  // CD block: command 0x66 (move sector data)
constexpr uint32_t F_0601B0B8 = 0x0601B0B8u;  // CD block: command 0x70 (change directory)
constexpr uint32_t F_0601B0F4 = 0x0601B0F4u;  // CD block: command 0x71 (read directory)
constexpr uint32_t F_0601B13C = 0x0601B13Cu;  // CD block: command 0x72 (file-system scope)
constexpr uint32_t F_0601B19E = 0x0601B19Eu;  // CD block: command 0x73 (file information)
constexpr uint32_t F_0601B264 = 0x0601B264u;  // CD block: command 0x75 (abort file-system read)
constexpr uint32_t F_0601B29C = 0x0601B29Cu;  // CD block: command 0x30 (connect the drive)
constexpr uint32_t F_0601B35C = 0x0601B35Cu;  // CD block: command 0x40 (filter range)
constexpr uint32_t F_0601B41C = 0x0601B41Cu;  // CD block: command 0x42 (filter conditions)
constexpr uint32_t F_0601B48C = 0x0601B48Cu;  // CD block: command 0x43 (get filter conditions)
constexpr uint32_t F_0601B4FE = 0x0601B4FEu;  // CD block: command 0x44 (filter mode)
constexpr uint32_t F_0601B54C = 0x0601B54Cu;  // CD block: command 0x45 (get filter mode)
constexpr uint32_t F_0601B654 = 0x0601B654u;  // CD block: command 0x48 (reset selector)
constexpr sh2_saves SAVES_060129B8{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06012A64{14, 13, 12,
                                   11, 10, SH2_PR};  // also 06012B94; then the attribute and status words
constexpr sh2_saves SAVES_06012C86{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060138CC{14, SH2_PR};      // also 06012D04, 06012DD8, 060139B4, 06013404, 06013436
constexpr sh2_saves SAVES_06012D32{14, 13, SH2_PR};  // a push chain: 06012D34 pushes R13, 06012D38 PR
constexpr sh2_saves SAVES_06012D70{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06012E02{14, 13, SH2_PR};  // also 06013720, 06013A02, 060137C6
constexpr sh2_saves SAVES_06012E7A{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06013A90{14, 13, SH2_PR};  // then the command and response records
constexpr sh2_saves SAVES_06013ACC{SH2_PR};
constexpr sh2_saves SAVES_06016B98{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then R5, a status record, a word
constexpr sh2_saves SAVES_060176F8{14, 13, 12, 11, 10, 9, SH2_PR};     // then the counter, a status record
constexpr sh2_saves SAVES_060178C6{14, SH2_PR};
constexpr sh2_saves SAVES_060172DC{14, 13, SH2_PR};              // then the position record
constexpr sh2_saves SAVES_06016FB4{14, SH2_PR};                  // every request start; then the counter word
constexpr sh2_saves SAVES_060178F8{14, 13, 12, 11, 10, SH2_PR};  // also 06017CDC
constexpr sh2_saves SAVES_06017A90{14, 13, SH2_PR};              // the handlers of kinds 1, 2, 3, 5 and 7
constexpr sh2_saves SAVES_06017214{SH2_PR};
constexpr sh2_saves SAVES_060173A6{14, SH2_PR};  // a push chain: 060173A8 pushes PR
constexpr sh2_saves SAVES_06016E7C{14, SH2_PR};
constexpr sh2_saves SAVES_06017338{14, SH2_PR};      // also 060170F2; then a status record
constexpr sh2_saves SAVES_06017432{SH2_PR};          // also 060176C6, 06016F04
constexpr sh2_saves SAVES_06017050{SH2_PR};          // then R4 and R6
constexpr sh2_saves SAVES_060175F8{14, 13, SH2_PR};  // then the scope words
constexpr sh2_saves SAVES_0601665C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06016748{14, SH2_PR};  // also 06016B3E and the 0601681C chain (06016820 pushes PR)
constexpr sh2_saves SAVES_06016858{SH2_PR};      // also 06016A62 and the 06016B04 chain
constexpr sh2_saves SAVES_06016760{14, 13, 12, SH2_PR};  // also 0601698C
constexpr sh2_saves SAVES_0601688C{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06016AB4{14, 13, 12, SH2_PR};

// The pad words of the versus match set-up.
constexpr uint32_t F_06007DF8 = 0x06007DF8u;  // R0 = held buttons of player R4 (12 or more: all in use)
constexpr uint32_t F_06007E34 = 0x06007E34u;  // R0 = newly pressed buttons of player R4 (12: all)

// The result counters of the versus profiles (kind records and slot profiles).
constexpr uint32_t F_060059CE = 0x060059CEu;  // win and match counters of kind R4's record
constexpr uint32_t F_060059EC = 0x060059ECu;  // match counter of kind R4's record
constexpr uint32_t F_06005A02 = 0x06005A02u;  // win and match counters of slot R4's profile
constexpr uint32_t F_06005A2E = 0x06005A2Eu;  // match counter of slot R4's profile
constexpr uint32_t OPT_PAUSE_SHEETS =
    0x0601D7CAu;  // u8 options row 4: the pause shows the status sheets and signs

// The second stage part's event routine.
constexpr uint32_t EVENT_MARK_F0 = 0x0601D7F0u;  // u8: 1 once its fade-out ends at a difficulty above 0
constexpr uint32_t EVENT_MARK_FE = 0x0601D7FEu;  // u8: 1 once a stage ends at a difficulty above 0

// Stage overlay ST021: the kernel services and bytes its event scenes use.
constexpr uint32_t F_060092C2 = 0x060092C2u;     // R0 = 1 when file R4's no-wait read has status R5 (0: done)
constexpr uint32_t STORY_MARK_E6 = 0x0601D7E6u;  // u8 set to 1 by a stage's closing scene above difficulty 0
constexpr uint32_t STORY_MARK_E9 = 0x0601D7E9u;  // u8 set to 1 when a stage's group left before its end

// The timed versus match.
constexpr uint32_t OPT_TIME_LIMIT = 0x0601D7D0u;  // s16: the match time in minutes
// Stage overlay ST061: the bytes its closing script sets above difficulty 0.
constexpr uint32_t STORY_MARK_EE = 0x0601D7EEu;  // u8 set to 1 by a stage's closing script above difficulty 0
constexpr uint32_t STORY_MARK_EF = 0x0601D7EFu;  // u8 set to 1 by a stage's closing script above difficulty 0

// Stage overlay ST062: the byte its closing scene sets above difficulty 0.
constexpr uint32_t STORY_MARK_E0 = 0x0601D7E0u;  // u8 set to 1 by a stage's closing scene above difficulty 0

// Stage overlay ST051: the byte its escape run sets above difficulty 0.
constexpr uint32_t STORY_MARK_E5 = 0x0601D7E5u;  // u8 set to 1 when a stage's runner is beaten

// Stage overlay ST152: the second byte its hook sets above difficulty 0 when the enemy slots are empty.
constexpr uint32_t STORY_MARK_800 = 0x0601D800u;  // u8 set to 1 when a stage's enemies are all gone

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0601B754 = 0x0601B754u;    // kernel: R0 = R1 / R0, signed 16-bit
constexpr uint32_t F_0600A9C0 = 0x0600A9C0u;    // kernel: queue a line command for the slave CPU
constexpr uint32_t F_06009784 = 0x06009784u;    // kernel: R0 = direction angle of (R4, R5)
constexpr uint32_t F_06009586 = 0x06009586u;    // kernel: DMA list B request, R4 = to, R5 = from, R6 = bytes
constexpr uint32_t FLAGS_DD80 = 0x0601DD80u;    // kernel: u32 flag longword (bit 0: the full-gauge glow)
constexpr uint32_t COLOUR_GATE = 0x06028C38u;   // kernel: u8, non-zero lets the shadow set the colour offset
constexpr uint32_t SPRITE_RATIO = 0x06028909u;  // kernel: u8, low byte of the zfx2 register 0x100 copy
constexpr uint32_t FRAME_COUNT = 0x0601D6B8u;   // kernel: u32 frame counter, +1 every frame

// Named by the routines of guest/ending.
constexpr uint32_t SEEN = 0x0601D81Bu;              // 7 x u8: slot n = ending n reached
constexpr uint32_t HARD_FLAG = 0x0601D7D3u;         // u8: an ending reached at difficulty 1 or 2
constexpr uint32_t ZFX2_BLEND = 0x06028908u;        // u16: work-RAM copy of zfx2 register 0x100
constexpr uint32_t COLOURS_SHOWN_HI = 0x0602963Cu;  // entries 1280.. of the shown colour table
constexpr uint32_t COLOURS_REF_HI = 0x0602A63Cu;    // entries 1280.. of the reference colour table

// Named by the routines of guest/game.
constexpr uint32_t WHITE_COLOURS = 0x0602B49Cu;  // third colour table entries 0x430..0x43F
constexpr uint32_t BG_SHADOW =
    0x06028878u;  // zfx2 shadow: layer 0's X, Y scroll and zoom steps (+16: layer 1)

// Named by the routines of guest/option.
constexpr uint32_t ROW4_NAMES = 0x0601C458u;  // kernel data: u32 x 64, row 4's set names

// Named by the routines of guest/st011.
constexpr uint32_t SPEECH = 0x0601D7E1u;  // u8 set when an enemy is spawned on a raised setting

// Named by the routines of guest/st012.
constexpr uint32_t HARD_SEEN = 0x0601D803u;  // u8: set when the area ends on a difficulty above 0

// Named by the routines of guest/st031.
constexpr uint32_t SCROLL_MARK_A = 0x0601D7F5u;  // u8: set once the scroll trigger fires above difficulty 0
constexpr uint32_t SCROLL_MARK_B = 0x0601D7F6u;  // u8: likewise

// Named by the routines of guest/st032.
constexpr uint32_t DONE_F3 = 0x0601D7F3u;  // u8 kernel flags set at the stage's end above the
constexpr uint32_t DONE_F4 = 0x0601D7F4u;  //    lowest difficulty
constexpr uint32_t DONE_DF = 0x0601D7DFu;

// Named by the routines of guest/st043.
constexpr uint32_t ZFX2_F8 = 0x06028900u;     // u16 the second video chip's register shadow +0xF8
constexpr uint32_t SCENE_MARK = 0x0601D7DBu;  // u8 set to 1 by a scene ending above difficulty 0

// Named by the routines of guest/st051.
constexpr uint32_t EXIT_SET = 0x0601D80Cu;  // u8 kernel byte: 1 once the stage has set its exit

// Named by the routines of guest/st091.
// Kernel bytes the stage's frame hook writes.
constexpr uint32_t CLOSING_MARK = 0x0601D7E7u;  // u8 set to 1 by the closing scene above difficulty 0
constexpr uint32_t CLOSING_MARK_0601D80A =
    0x0601D80Au;  // u8 set to 1 by ST301.BIN's closing scene above difficulty 0

// Named by the routines of guest/st093.
constexpr uint32_t STAGE_COLOURS = 0x0602B83Cu;   // 256 colours of the palette area from the extra file
constexpr uint32_t SPRITE_COPY = 0x0602BA3Cu;     // 256 colours: a copy of the sprite colours
constexpr uint32_t SPRITE_COLOURS = 0x0602AA3Cu;  // where GAME.BIN installed the sprite colours

// Named by the routines of guest/st103.
constexpr uint32_t ENDING_A = 0x0601D7DAu;     // u8 kernel byte set by the endings of scenes 13 and 14
constexpr uint32_t SCREEN_BITS = 0x060288F4u;  // u16 work-RAM screen register copy (scene 3 clears bit 8)

// Named by the routines of guest/st252.
constexpr uint32_t MARK_802 = 0x0601D802u;  // u8 set to 1 at the stage's end above difficulty 0

// Named by the routines of guest/st291.
constexpr uint32_t STORY_MARK_810 = 0x0601D810u;  // u8 kernel byte the closing scene sets to 1

// Named by the routines of guest/st292.
constexpr uint32_t STORY_MARK_811 = 0x0601D811u;  // kernel u8 set to 1 by the closing step of the script

// Named by the routines of guest/start.
constexpr uint32_t CONFIRM_PAD = 0x0601D6C1u;  // s8: the pad that confirmed the title screen

// Named by the routines of guest/title.
constexpr uint32_t CONTINUE_STAGE = 0x0601DBA5u;  // u8: the stage recorded when play started (kernel)

// Named by the routines of guest/vstart.
// Kernel variables of the versus start screens.
constexpr uint32_t VS_MENU_ROW = 0x0601D6C8u;           // s16: the menu row chosen last
constexpr uint32_t SELECT_EXTRA_PALETTE = 0x06029BDCu;  // colour buffer entry 2000
constexpr uint32_t SELECT_LAST_PALETTE = 0x06029C1Cu;   // colour buffer entry 2032
constexpr uint32_t SLOT_SELECTION = 0x0601DB5Cu;        // slot_selection: 6 rows of 12 bytes (kernel RAM)
constexpr uint32_t ROW_PALETTES = 0x0602953Cu;          // colour buffer entry 1152: the rows' icon palettes
constexpr uint32_t WORK_RECORDS = 0x0601D6E4u;          // character_record x 6: the working records
constexpr uint32_t ALLOC_COLOURS = 0x0602949Eu;         // colour buffer entry 1073: four bar colours
constexpr uint32_t PICTURE_PALETTE = 0x0602947Cu;       // colour buffer entry 1056
constexpr uint32_t STAGE_AVAILABLE = 0x0601D80Bu;       // u8 x 9: nonzero = the stage may be chosen
}  // namespace k0
