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
constexpr uint32_t LINKS = 0x06027BE4u;       // {u16 next, u16 command reference}
constexpr uint32_t CMD_WP = 0x060287E4u;      // u32 command write pointer
constexpr uint32_t CMD_LIMIT = 0x060287E8u;   // u32 address of the last slot
constexpr uint32_t LINK_WP = 0x060287ECu;     // u32 link-entry write pointer
constexpr uint32_t ZFX1_VRAM = 0x25C00000u;   // cache-through view of zfx1 VRAM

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
constexpr uint32_t LZ_BATCH = 0x06046BD8u;     // 256 x {u32 source, u32 destination}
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
constexpr uint32_t SINE = 0x0601C9F0u;    // s16, 1024 per turn
constexpr uint32_t ATAN = 0x0601D3F0u;    // 256 x u16

// Work areas the machine model and the host serve natively.
constexpr uint32_t PAD_MASKS = 0x0601C558u;            // 8 u16: the raw bits that can be remapped
constexpr uint32_t PAD_TARGETS = 0x0601C568u;          // u16 per key_map value
constexpr uint32_t PAD_KEY_MAP = 0x0601DB2Cu;          // 8 bytes per player
constexpr uint32_t PAD_MAPPED_TABLE = 0x0602BE74u;     // 12 records of 8 bytes, after key_map
constexpr uint32_t PAD_RAW_TABLE = 0x0602BED4u;        // 12 records of 8 bytes
constexpr uint32_t PAD_PLAYERS_BYTE = 0x0602BF34u;     // players in use
constexpr uint32_t PAD_COLLECT_COUNTDOWN = 0x0602BF35u;  // byte decremented by every collect
constexpr uint32_t CDDA_CAP_L = 0x0602BF3Bu;           // u8 CD-DA level caps
constexpr uint32_t CDDA_CAP_R = 0x0602BF3Cu;
constexpr uint32_t VRN_HANDLES = 0x0602C54Cu;          // vrn handle = base + 64 * slot
constexpr uint32_t RTC_RECORD_PTR = 0x0604745Cu;       // u32: the clock record the pad collect refreshes
constexpr uint32_t PER_SETUP = 0x06047460u;            // peripheral set-up record (status bytes +0..+8)
constexpr uint32_t RTC_READY = 0x060474A4u;            // u8
constexpr uint32_t RTC_RECORD_A = 0x060474A5u;         // 7 packed-BCD bytes
constexpr uint32_t RTC_RECORD_B = 0x060474ACu;         // 7 packed-BCD bytes
constexpr uint32_t RTC_RECORD_A_PTR = 0x060474B4u;     // u32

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

// Story mode (GAME.BIN): the kernel routines and variables the story-mode module uses.
constexpr uint32_t DEBUG_SWITCH = 0x0601D6C0u;    // u8: the debug controls are on
constexpr uint32_t ENDING = 0x0601D6C2u;          // u8: the ending number the ending module reads
constexpr uint32_t SAVED_CHARS = 0x0601DBC8u;     // 3 x 36 bytes: saved character records
constexpr uint32_t CHARS = 0x0601DC48u;           // 3 x 36 bytes: character records of the party slots
constexpr uint32_t CHAR_SIZE = 36;
constexpr uint32_t STORY_FRAMES = 0x0601DD68u;    // u32: frames since the stage entry
constexpr uint32_t STORY_PANELS = 0x0601DD6Cu;    // u8: non-zero selects the panel grid layout
constexpr uint32_t STORY_PAUSE = 0x0601DD6Du;     // u8: pause and continue-menu bits
constexpr uint32_t STORY_STAGE = 0x0601DD6Eu;     // s8: current stage
constexpr uint32_t STORY_NEXT = 0x0601DD6Fu;      // s8: next stage
constexpr uint32_t STORY_END = 0x0601DD70u;       // s8: end request, end countdown and exit code
constexpr uint32_t STORY_FIRST_ENEMY = 0x0601DD71u;  // u8: first enemy slot
constexpr uint32_t STORY_WAVES = 0x0601DD72u;     // u8: wave counter
constexpr uint32_t STORY_EVENT = 0x0601DD73u;     // u8: event-mode byte
constexpr uint32_t STORY_FLAGS = 0x0601DD74u;     // u32 x 8: story flag words
constexpr uint32_t STORY_PARTY = 0x0601DD94u;     // s8 x 3: companion, player 1, player 2
constexpr uint32_t STORY_ACTORS = 0x0601DE48u;    // u32 x 32: actor table
constexpr uint32_t STORY_SUBTASKS = 0x0601DEC8u;  // u32 x 32: actor sub-task table
constexpr uint32_t STORY_PANEL_TABLE = 0x0601DF48u;  // u32 x 32: panel table
constexpr uint32_t OPT_HIT_COUNT = 0x0601D7CBu;    // u8: options row 5, show the consecutive hits
constexpr uint32_t OPT_PANEL_LAYOUT = 0x0601D7CCu;  // u8: options row 7, status panel layout
constexpr uint32_t OPT_VALUE_BOX = 0x0601D7CDu;    // u8: options row 8, the panels' value box
constexpr uint32_t COLOUR_OFFSET_A = 0x0601DE34u;  // s16 x 3: colour offset A as published
constexpr uint32_t COLOUR_OFFSET_TARGET = 0x0601DE3Au;  // s16 x 3
constexpr uint32_t COLOUR_OFFSET_BASE = 0x0601DE40u;    // s16 x 3
constexpr uint32_t ZFX2_SHADOW = 0x06028808u;     // zfx2 register shadow (register offset r at + r)
constexpr uint32_t COLOURS = 0x06028C3Cu;         // 2048 x u16: current colour table
constexpr uint32_t COLOURS_BASE = 0x06029C3Cu;    // 2048 x u16: base colour table
constexpr uint32_t COLOURS_THIRD = 0x0602AC3Cu;   // 2048 x u16: third colour table
constexpr uint32_t ZFX2_VRAM = 0x25E00000u;       // zfx2 VRAM, 512 KiB
constexpr uint32_t LOW_RAM = 0x00200000u;         // low work RAM: the party's load area
constexpr uint32_t SOUND_BUFFER = 0x00258000u;    // low work RAM: sound-set load buffer
constexpr uint32_t F_0600413A = 0x0600413Au;  // display and system set-up, variant A
constexpr uint32_t F_06004270 = 0x06004270u;  // display and system set-up, variant B
constexpr uint32_t F_060060E8 = 0x060060E8u;  // zfx2 set-up for mode R4
constexpr uint32_t F_0600626A = 0x0600626Au;  // display on
constexpr uint32_t F_06006276 = 0x06006276u;  // display off
constexpr uint32_t F_060071D4 = 0x060071D4u;  // queue the colour table R4 for colour RAM
constexpr uint32_t F_06005BE0 = 0x06005BE0u;  // VRAM slot pool for actor patterns
constexpr uint32_t F_06005CB2 = 0x06005CB2u;  // object record defaults, kind 3
constexpr uint32_t F_06007D22 = 0x06007D22u;  // copy player R4's pad record to the stack argument
constexpr uint32_t F_06007F2C = 0x06007F2Cu;  // held buttons of player R4
constexpr uint32_t F_06007F68 = 0x06007F68u;  // newly pressed buttons of player R4
constexpr uint32_t F_06007FF4 = 0x06007FF4u;  // reset-combination test
constexpr uint32_t F_060082B4 = 0x060082B4u;  // sound effect R4
constexpr uint32_t F_06008604 = 0x06008604u;  // sound-system reset
constexpr uint32_t F_06008CE4 = 0x06008CE4u;  // load sound set R5 through buffer R4
constexpr uint32_t F_06008D80 = 0x06008D80u;  // load story sound set R5 as bank 1 through buffer R4
constexpr uint32_t F_0600938C = 0x0600938Cu;  // empty the task table
constexpr uint32_t F_060090A8 = 0x060090A8u;  // file-system set-up
constexpr uint32_t F_060093FA = 0x060093FAu;  // free the run of task records R4
constexpr uint32_t F_06009478 = 0x06009478u;  // allocate a run of R6 task records in [R4, R5), handler R7
constexpr uint32_t F_060094F4 = 0x060094F4u;  // task records for R4 bytes
constexpr uint32_t F_06009908 = 0x06009908u;  // copy R6 halfwords from R5 to R4
constexpr uint32_t F_06009930 = 0x06009930u;  // fill R6 longwords at R4 with R5
constexpr uint32_t F_0600D600 = 0x0600D600u;  // colour blend of the block R4
constexpr uint32_t F_0600D692 = 0x0600D692u;  // slave job: the colour shift of a block
constexpr uint32_t F_0600D730 = 0x0600D730u;  // task runner
constexpr uint32_t F_0601B944 = 0x0601B944u;  // compiler run-time: R0 = R0 << R1
constexpr uint32_t F_0601BA04 = 0x0601BA04u;  // compiler run-time: R0 = R0 >> R1 (arithmetic)
constexpr uint32_t F_0601B86C = 0x0601B86Cu;  // compiler run-time: R0 = R1 % R0 (unsigned)
constexpr uint32_t F_0601BBBC = 0x0601BBBCu;  // compiler run-time: R0 = |R4|
constexpr uint32_t F_06012336 = 0x06012336u;  // random number: the seed advanced

}  // namespace k0
