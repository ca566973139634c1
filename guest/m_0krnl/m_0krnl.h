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


// ---- Resident kernel drawing, text, decompression and math: task runner, LZ handler families ----
// Per-frame task runner.
constexpr uint32_t F_0600D75C = 0x0600D75Cu;  // task runner: the point every handler returns to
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
constexpr sh2_saves SAVES_0600B80C{SH2_PR};  // every nested LZ handler (copies, literals, repeat chain)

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
constexpr uint32_t ANCHOR_X = 0x0600D928u;       // u32 per anchor index (low s16 used)
constexpr uint32_t ANCHOR_Y = 0x0600D968u;
constexpr uint32_t XPOS_TABLES = 0x0600D9A8u;    // u32 table address per layout mode
constexpr uint32_t YPOS_TABLES = 0x0600D9E8u;
constexpr uint32_t PIECE_W = 0x0600E5A8u;        // s16, centred: 2 x size code (signed byte)
constexpr uint32_t PIECE_H = 0x0600E7A8u;
constexpr uint32_t PIECE_SIZE = 0x0600E9A8u;     // u16 zfx1 size word
constexpr uint32_t PIECE_CHARS = 0x0600EBA8u;    // u16 character size in multiplier units
constexpr uint32_t RECIPROCALS = 0x0600ECA8u;    // u32 per n = 1..256
constexpr uint32_t K0_JOBS = 0x0600FD40u;        // kind-0 job table: 4 x u32
constexpr uint32_t K0_COEF = 0x0600FD50u;        // kind-0 job scratch: coefficients, points, translations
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
constexpr uint32_t K2_JOBS = 0x060107E0u;     // kind-2 job table: 4 x u32
constexpr uint32_t K2_MATRIX = 0x060107F0u;   // kind-2 job scratch: M[0..3], K[0..7], P[0..7]
constexpr uint32_t K2_CORNERS = 0x06010808u;
constexpr uint32_t K2_POS = 0x06010838u;
constexpr uint32_t F_06010858 = 0x06010858u;  // kind-2 upload-only job (flag bit 2)
constexpr sh2_saves SAVES_06010690{11, 14};
constexpr sh2_saves SAVES_06010858{8, 9, 10, 11, 12};  // the kind-2 job frame (all five jobs)

// Kind-3 objects (the kind-2 jobs' twins, their scratch at the same distances from the job table).
constexpr uint32_t K3_JOBS = 0x06010F3Cu;     // kind-3 job table: 4 x u32
constexpr uint32_t K3_MATRIX = 0x06010F4Cu;
constexpr uint32_t K3_CORNERS = 0x06010F64u;
constexpr uint32_t K3_POS = 0x06010F94u;
// Fixed-point square root.
constexpr uint32_t F_060162B4 = 0x060162B4u;  // compiler run-time: R0 = (R4 << 16) / R5 on the divider
constexpr sh2_saves SAVES_06011554{14, 13, 12, 11, SH2_PR};

// Text: 16-bit-code text, string measures, ASCII text and its font.
constexpr uint32_t GLYPH_TABLE = 0x060473E8u;  // u32: the text font's glyph table (the font loader sets it)
constexpr uint32_t ASCII_FONT = 0x060473F0u;   // u32: where the ASCII font was loaded (zfx1 VRAM)
constexpr uint32_t ASCII_FONT_NAME = 0x0601D614u;  // the ASCII font file's name (kernel data)
constexpr uint32_t F_06005C9A = 0x06005C9Au;  // object record of kind 2
constexpr uint32_t F_06005CB2 = 0x06005CB2u;  // object record of kind 3
constexpr uint32_t F_060099FA = 0x060099FAu;  // number to digits
constexpr uint32_t F_0601B944 = 0x0601B944u;  // compiler run-time: R0 = R0 << R1
constexpr sh2_saves SAVES_0600A076{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0600A274{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain: 0600A278..0600A284
constexpr sh2_saves SAVES_0600A1EE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0600A422{14, 13, 12, 11, 10, SH2_PR};

// Palette colours: shift and blend of RGB555 arrays, and the work-area copy.
constexpr uint32_t COPY_SRC = 0x002C0000u;  // low work RAM, 8 KiB
constexpr uint32_t COPY_DST = 0x060E0000u;
constexpr sh2_saves SAVES_0600D692{8, 9, 10, 11, 12, 13, 14, SH2_PR};
constexpr sh2_saves SAVES_0600D600{8, 9, 10, 11, 12, 13, 14, SH2_PR};  // a push chain: 0600D602..0600D60E

}  // namespace k0
