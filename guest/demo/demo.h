// Fixed addresses of the intro module DEMO.BIN (loaded at 0x06060000): its image, its data, its
// variables and buffers, the code addresses its routines call or hand on, and the saves lists of its
// routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace demo {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06066184u;  // 24,964 bytes; the variables follow

// Module data (image).
constexpr uint32_t STATE_TABLE = 0x06060180u;  // s16 x 10: the intro states' offsets from STATE_BASE
constexpr uint32_t STATE_BASE = 0x06060176u;
constexpr uint32_t MOVIE_NAME = 0x06065F94u;  // the intro movie's file name

// Variables and buffers.
constexpr uint32_t STATE = 0x06066184u;  // u32: intro state 0..9
constexpr uint32_t FADE = 0x06066188u;   // s16: fade level, 0 down to -256
constexpr uint32_t WORK = 0x0606618Cu;   // the movie player's work area
constexpr uint32_t WORK_SIZE = 0x21B4u;
constexpr uint32_t RING = 0x06068340u;  // the stream ring buffer
constexpr uint32_t RING_SIZE = 0x60000u;
constexpr uint32_t PICTURE = 0x060C8340u;        // decoded picture: 320 x 224, 640 bytes a line
constexpr uint32_t PICTURE_BYTES = 0x060F0340u;  // u32: bytes of one picture copy
constexpr uint32_t PCM_RING = 0x25A60000u;       // sound RAM: the PCM ring
constexpr uint32_t PCM_RING_SIZE = 0x8000u;
constexpr uint32_t PICTURE_VRAM = 0x25C08000u;  // zfx1 VRAM: the picture as shown

// Locals of the main routine (offsets from R15 below the saves).
constexpr uint32_t MAIN_LOCALS = 548;
constexpr uint32_t MAIN_RESULT = 4;   // s16: 0 played, 1 skipped, -1 combination
constexpr uint32_t MAIN_FILE = 8;     // u32: the movie file's handle
constexpr uint32_t MAIN_PARAMS = 12;  // movie_create_params: six u32

// Code.
constexpr uint32_t F_06060194 = 0x06060194u;  // main loop: state 0
constexpr uint32_t F_060601C0 = 0x060601C0u;  // main loop: state 2
constexpr uint32_t F_060601EE = 0x060601EEu;  // main loop: state 3
constexpr uint32_t F_06060202 = 0x06060202u;  // main loop: state 4
constexpr uint32_t F_06060252 = 0x06060252u;  // main loop: state 5
constexpr uint32_t F_06060354 = 0x06060354u;  // picture sprite task
constexpr uint32_t F_0606041E = 0x0606041Eu;  // the intro's system set-up
constexpr uint32_t F_0606054C = 0x0606054Cu;  // create a player: R4 = params, R5 = file; R0 = handle
constexpr uint32_t F_06060678 = 0x06060678u;  // destroy the player R4
constexpr uint32_t F_06060A54 = 0x06060A54u;  // finish the player library
constexpr uint32_t F_06060B96 = 0x06060B96u;  // serve the player R4 once
constexpr uint32_t F_06060C0C = 0x06060C0Cu;  // start the movie of R4
constexpr uint32_t F_06060C28 = 0x06060C28u;  // stop the movie of R4
constexpr uint32_t F_06060D04 = 0x06060D04u;  // PCM level R5
constexpr uint32_t F_06060D3C = 0x06060D3Cu;  // PCM parameter byte 6 = R5
constexpr uint32_t F_06060D54 = 0x06060D54u;  // PCM parameter byte 5 = R5
constexpr uint32_t F_06060E3A = 0x06060E3Au;  // decode destination R5, line stride R6
constexpr uint32_t F_06060EFA = 0x06060EFAu;  // R0 = the play state of R4 (5 finished)
constexpr uint32_t F_06060F50 = 0x06060F50u;  // R0 = 1 when a picture is due
constexpr uint32_t F_06060FDE = 0x06060FDEu;  // the due picture was taken
constexpr uint32_t F_06061186 = 0x06061186u;  // decoder output depth R5
constexpr uint32_t F_06061234 = 0x06061234u;  // preload amount R5 bytes

// Movie library variables (u32 each unless said).
constexpr uint32_t DECODE_MODE = 0x060F0348u;  // movie_decode_mode
constexpr uint32_t FRAME_COUNT = 0x060F034Cu;  // movie_frame_count
constexpr uint32_t LIB_TEXT = 0x060F0350u;     // 32 bytes copied from LIB_TEXT_SRC at start
constexpr uint32_t LIB_MAGIC = 0x060F0370u;    // movie_library_magic
constexpr uint32_t LIB_STARTED = 0x12345678u;
constexpr uint32_t SLOT_MASK = 0x060F0374u;       // movie_slot_mask
constexpr uint32_t SLOT_TABLE = 0x060F0378u;      // u32 x 32: slot i's word is the handle of slot i
constexpr uint32_t NEXT_HANDLE = 0x060F03F8u;     // movie_next_handle
constexpr uint32_t PCM_BUSY = 0x060F03FCu;        // movie_pcm_busy
constexpr uint32_t COPY_BUSY = 0x060F0400u;       // movie_copy_busy
constexpr uint32_t LAST_ERROR = 0x060F0404u;      // movie_last_error
constexpr uint32_t ERROR_FUNCTION = 0x060F0408u;  // movie_error_function
constexpr uint32_t ERROR_ARGUMENT = 0x060F040Cu;  // movie_error_argument
constexpr uint32_t TRACE_ON = 0x060F0430u;        // movie_trace_on
constexpr uint32_t LIB_TEXT_SRC = 0x06065FA0u;    // module data: the library's text
constexpr uint32_t SLOT_BITS = 0x060660DCu;       // module data: u32 x 32, each slot's bit mask

// Movie library code.
constexpr uint32_t F_06061600 = 0x06061600u;  // error report R4
constexpr uint32_t F_06061A3A = 0x06061A3Au;  // destroy the player R4
constexpr uint32_t F_06063504 = 0x06063504u;  // free-running timer set-up
constexpr uint32_t F_06063520 = 0x06063520u;  // free-running timer read
constexpr uint32_t F_06063E70 = 0x06063E70u;  // sound step
constexpr uint32_t F_060644C8 = 0x060644C8u;  // trace set-up
constexpr uint32_t F_06064568 = 0x06064568u;  // trace word R4
constexpr uint32_t F_060646B4 = 0x060646B4u;  // decoder table set-up
constexpr uint32_t F_0606597C = 0x0606597Cu;  // decoder mode 3 set-up: R4 = 3, R5 = the mode word

constexpr uint32_t F_06061878 = 0x06061878u;  // create a player: R4 = S, R5 = size, R6 = creation record
constexpr uint32_t F_06061CC8 = 0x06061CC8u;  // start operation: play state 2
constexpr uint32_t F_06061E2C = 0x06061E2Cu;  // stop the player R4
constexpr uint32_t F_060624D0 = 0x060624D0u;  // output-depth setter: C+52 = R5
constexpr uint32_t F_06062532 = 0x06062532u;  // preload setter: S+12 = R5

// Player records: S = M32[handle], C = S + CONTROL.
constexpr uint32_t CONTROL = 56;
constexpr uint32_t HEADER_PTR = 368;      // S+368: the movie header (the ring buffer's start)
constexpr uint32_t SOURCE_MODE_OP = 432;  // S+432: the source's set-transfer-mode operation

// Sources (offsets in S).
constexpr uint32_t SRC_TAG = 372, SRC_FILE = 376, SRC_UNIT = 380, SRC_AHEAD = 384, SRC_BUSY = 388;
constexpr uint32_t SRC_ASKED = 392, SRC_PASSED = 396, SRC_READ = 400, SRC_SECTORS = 404, SRC_MODE = 408;
constexpr uint32_t SRC_OPS = 416;             // start, serve, blocking read, set read unit, set transfer mode
constexpr uint32_t TAG_VRN = 0x56524E20u;     // "VRN "
constexpr uint32_t TAG_MEM = 0x4D454D20u;     // "MEM "
constexpr uint32_t F_06060606 = 0x06060606u;  // file creation: the file fields
constexpr uint32_t F_060606DE = 0x060606DEu;  // creation record and player creation
constexpr uint32_t F_06060738 = 0x06060738u;  // file: set read unit
constexpr uint32_t F_0606075C = 0x0606075Cu;  // file: CD read-ahead request
constexpr uint32_t F_06060796 = 0x06060796u;  // file: start operation
constexpr uint32_t F_060607B4 = 0x060607B4u;  // file: serve operation
constexpr uint32_t F_060607DE = 0x060607DEu;  // file: one transfer step
constexpr uint32_t F_06060936 = 0x06060936u;  // file: blocking read
constexpr uint32_t F_060609DE = 0x060609DEu;  // file: set transfer mode
constexpr uint32_t F_060610FE = 0x060610FEu;  // memory: blocking read (R0 = 0)
constexpr uint32_t F_06061102 = 0x06061102u;  // memory: set read unit (nothing)
constexpr uint32_t F_06061220 = 0x06061220u;  // memory: set transfer mode (nothing)
constexpr uint32_t F_06061AC0 = 0x06061AC0u;  // ring write area: [R5] address, [R6] contiguous, [R7] total
constexpr uint32_t F_06061B34 = 0x06061B34u;  // ring commit: R5 bytes landed at the write address
constexpr uint32_t F_06063210 = 0x06063210u;  // the player's serve step

constexpr sh2_saves SAVES_0606054C{14, 13, SH2_PR};  // 06060606 enters with it
constexpr sh2_saves SAVES_060606DE{SH2_PR};          // then the 48-byte record; 060606F4 pops it
constexpr sh2_saves SAVES_06060678{14, SH2_PR};
constexpr sh2_saves SAVES_0606075C{14, SH2_PR};
constexpr sh2_saves SAVES_060607B4{14, SH2_PR};
constexpr sh2_saves SAVES_060607DE{14, 13, SH2_PR};  // then 16 bytes of results
constexpr sh2_saves SAVES_06060936{14, 13, SH2_PR};  // then 16 bytes of results
constexpr sh2_saves SAVES_06060A5A{14, 13, SH2_PR};  // 06060A5C pushes from R13 on; 06060B1C enters with it
constexpr sh2_saves SAVES_06060B3C{14, SH2_PR};      // 06060B7A enters with it
// Ring and header.
constexpr uint32_t F_06061C10 = 0x06061C10u;  // release R5 bytes of the ring
constexpr uint32_t F_06061CC0 = 0x06061CC0u;  // R0 = the movie header of R4
constexpr uint32_t F_060645BC = 0x060645BCu;  // copy R6 longwords from R5 to R4, last first
constexpr uint32_t MAGIC_FILM = 0x46494C4Du;  // "FILM"
constexpr uint32_t RAW_VIDEO = 0x72617720u;   // "raw "

constexpr sh2_saves SAVES_06061B34{14, 13, 12, SH2_PR};                // 06061B58 and 06061B94 enter with it
constexpr sh2_saves SAVES_06061C10{14, 13, 12, SH2_PR};                // 06061C5E enters with it
constexpr sh2_saves SAVES_06061106{14, 13, 12, 11, SH2_PR, SH2_MACL};  // a push chain to 06061110
constexpr sh2_saves SAVES_060620EE{13, SH2_PR, SH2_MACL};  // 060620F6 pushes MACL; then a local word
// Serve routine callees.
constexpr uint32_t F_06061CD4 = 0x06061CD4u;  // PCM transfer-list step
constexpr uint32_t F_06061DF0 = 0x06061DF0u;  // wait for the PCM transfer list
constexpr uint32_t F_06061E52 = 0x06061E52u;  // pause
constexpr uint32_t F_060620EE = 0x060620EEu;  // header parse
constexpr uint32_t F_06062390 = 0x06062390u;  // start of playback
constexpr uint32_t F_060625E4 = 0x060625E4u;  // hand-over to the next stream R5
constexpr uint32_t F_060627E8 = 0x060627E8u;  // display step: R4 = C, R5 = the movie time
constexpr uint32_t F_060628C6 = 0x060628C6u;  // audio chunk stage
constexpr uint32_t F_06062CFE = 0x06062CFEu;  // silence tail
constexpr uint32_t F_06062ECE = 0x06062ECEu;  // video chunk stage
constexpr uint32_t F_060636E8 = 0x060636E8u;  // movie clock: [R5], [R6]
constexpr uint32_t F_06063C82 = 0x06063C82u;  // audio-position clock: [R5], [R6] samples
constexpr uint32_t F_060641D8 = 0x060641D8u;  // PCM stop

// Audio chunk stage callees.
constexpr uint32_t F_06061BC8 = 0x06061BC8u;  // make the chunk R5 (R6 bytes) contiguous
constexpr uint32_t F_060642A8 =
    0x060642A8u;  // PCM copy: R4 = C, R5 = S+4, R6 = H, R7 = to; [SP] from, [SP+4] bytes
constexpr uint32_t F_060643A4 =
    0x060643A4u;  // PCM ring query: [R5] write A, [R6] write B, [R7] room, [[SP]] free
constexpr uint32_t F_06064448 = 0x06064448u;  // PCM ring commit of R5 bytes per channel
constexpr uint32_t F_06064590 = 0x06064590u;  // fill R6 16-bit words at R4 with R5

// Timer and playback start.
constexpr uint32_t TIMER_HIGH = 0x060F0410u;  // u32 movie_timer_high, units of 256 ticks
constexpr uint32_t TIMER_LAST = 0x060F0414u;  // u16 movie_timer_last
constexpr uint32_t FRT_TCR = 0xFFFFFE16u;     // free-running timer control (clock select bits 0-1)
constexpr uint32_t FRT_HIGH = 0xFFFFFE12u;    // free-running counter, high byte first
constexpr uint32_t FRT_LOW = 0xFFFFFE13u;
constexpr uint32_t CLOCK_MODE = 0x06000324u;  // u32 BIOS work word: nonzero = the faster clock
constexpr uint32_t TV_STATUS = 0x25F80004u;   // u16 zfx2 TV status: bit 0 = PAL
constexpr uint32_t F_06062428 = 0x06062428u;  // playback start: the NTSC constant
constexpr uint32_t F_06062452 = 0x06062452u;  // playback start: with the constant in R0
constexpr uint32_t F_06063572 = 0x06063572u;  // masked tail: SR = (R3 & R2) | R0, R0 = R4
constexpr uint32_t F_06063590 = 0x06063590u;  // clock start
constexpr uint32_t F_06064014 = 0x06064014u;  // PCM start

constexpr sh2_saves SAVES_06062390{14, 13,
                                   SH2_PR};  // then the saved interrupt mask; its fragments enter with it
// Video chunk stage.
constexpr uint32_t F_06061C82 = 0x06061C82u;  // release R5 bytes now or when the transfer list ends
constexpr uint32_t F_06062E48 = 0x06062E48u;  // R0 = 1 when the late frame may be dropped
constexpr uint32_t F_060652DA = 0x060652DAu;  // compressed-video decoder
constexpr uint32_t F_06065674 = 0x06065674u;  // raw picture copier
constexpr sh2_saves SAVES_06062ECE{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then 20 bytes; 06062F68 enters with them

// Setters.
constexpr uint32_t F_06063EDE = 0x06063EDEu;  // send the PCM parameters (R5, R6 = -1: the stored ones)

// Display step.
constexpr uint32_t F_0606285C = 0x0606285Cu;     // the display step's epilogue: pops R12, R13, R14
constexpr sh2_saves SAVES_060627E8{14, 13, 12};  // 060627F0 pushes R12; PR only around the trace
constexpr sh2_saves SAVES_0606287C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06061CD4{14, 13, SH2_PR};  // then two words: H and S+4
constexpr sh2_saves SAVES_06061DF0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060628C6{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then 24 bytes; the fragments enter with them
constexpr sh2_saves SAVES_06062CFE{14, 13, 12, 11, 10, SH2_PR};  // then 16 bytes
constexpr sh2_saves SAVES_06063210{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then 12 bytes; 0606327A enters with them
constexpr sh2_saves SAVES_06061878{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06061A3A{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060616AC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06061600{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060616DA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060617C0{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06061802{SH2_PR};                            // then the interrupt mask level
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 548 bytes of locals

// Intro decoder: clamp tables, codebooks, job list.
constexpr uint32_t CLAMP5 = 0x060F0444u;       // u32 x 96: v / 8 clamped to 0..31 from -32
constexpr uint32_t CLAMP5_ZERO = 0x060F04C4u;  // its entry for 0
constexpr uint32_t CLAMP8 = 0x060F05C4u;       // u32 x 768: v clamped to 0..255 from -256
constexpr uint32_t CLAMP8_ZERO = 0x060F09C4u;  // its entry for 0
constexpr uint32_t CODEBOOK_SLOTS = 256;
constexpr uint32_t JOB_LIST = 0x060F11C4u;  // three 128-byte strip job records
constexpr uint32_t JOB_SIZE = 128;
constexpr uint32_t JOB_RECORDS = 3;
constexpr uint32_t COPY_ENTRIES = 0x060F1334u;  // + 16 s: strip s's codebook copy {pending, to, from, bytes}
constexpr uint32_t SLAVE_BUSY = 0x060F1364u;    // u32: 1 while the slave's frame job is posted
constexpr uint32_t SLAVE_FRAME_JOB = 0x060F1368u;      // u32: the frame job the slave's wrapper runs
constexpr uint32_t CODEBOOK_END = 0x060F136Cu;         // u32: the end of the last codebook slot loaded
constexpr uint32_t SLAVE_JOB_ENTRY = 0x06066168u;      // u32: the routine the slave's job loop runs next
constexpr uint32_t SLAVE_CLEARED = 0x0606616Cu;        // u32: cleared by the slave restart
constexpr uint32_t TAMO_SECOND_COMMAND = 0x06066164u;  // module data: tamo command bytes
constexpr uint32_t TAMO_FIRST_COMMAND = 0x06066165u;
constexpr uint32_t TAMO_COMMAND_PTR = 0x06066178u;  // module data: u32, the tamo command register
constexpr uint32_t TAMO_STATUS_PTR = 0x06066180u;   // module data: u32, the tamo status byte
constexpr uint32_t SLAVE_TRIGGER = 0x21000000u;     // a write: the slave's input capture
constexpr uint32_t F_0606473E = 0x0606473Eu;        // codebook loader, 32-bit pixels
constexpr uint32_t F_06065BD4 = 0x06065BD4u;        // codebook loader, 15-bit pixels
constexpr uint32_t F_060649B2 = 0x060649B2u;        // colour key, 32-bit pixels
constexpr uint32_t F_06064A5A = 0x06064A5Au;        // colour key, 15-bit pixels
constexpr uint32_t F_06064B22 = 0x06064B22u;        // intra vectors, 32-bit pixels
constexpr uint32_t F_06064CFE = 0x06064CFEu;        // inter vectors, 32-bit pixels
constexpr uint32_t F_06065E68 = 0x06065E68u;        // intra vectors, 15-bit pixels
constexpr uint32_t F_06065A80 = 0x06065A80u;        // inter vectors, 15-bit pixels
constexpr uint32_t F_06064F0A = 0x06064F0Au;        // clear the job list
constexpr uint32_t F_06064F4E = 0x06064F4Eu;        // copy runner: R4 = a copy entry
constexpr uint32_t F_06064F88 = 0x06064F88u;        // load runner: R4 = a job record
constexpr uint32_t F_06064FBC = 0x06064FBCu;        // key runner
constexpr uint32_t F_06065002 = 0x06065002u;        // vector runner
constexpr uint32_t F_0606504C = 0x0606504Cu;        // one-CPU frame runner: R4 = strips
constexpr uint32_t F_060650DE = 0x060650DEu;        // the slave's wrapper job
constexpr uint32_t F_0606514C = 0x0606514Cu;        // slave frame job, two strips
constexpr uint32_t F_060651CC = 0x060651CCu;        // slave frame job, three strips
constexpr uint32_t F_0606527A = 0x0606527Au;        // two-CPU frame runner: R4 = strips
constexpr uint32_t F_06065A24 = 0x06065A24u;        // the slave's job loop (its input-capture entry)
constexpr sh2_saves SAVES_060652DA{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06064F4E{14, SH2_PR};  // every slot runner
constexpr sh2_saves SAVES_0606504C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060650C8{SH2_PR};
constexpr sh2_saves SAVES_060650DE{SH2_PR};
constexpr sh2_saves SAVES_0606514C{SH2_PR};  // and 060651CC
constexpr sh2_saves SAVES_0606527A{14, SH2_PR};
constexpr sh2_saves SAVES_0606597C{SH2_PR};  // then the delay counter's word

// Sound clock.
constexpr uint32_t SOUND_COMMAND_AREA = 0x25A00404u;  // u32: the sound driver's command area offset
constexpr uint32_t PCM_POSITIONS = 0x25A000A0u;       // + that offset + 2n: stream n's play-position byte
constexpr uint32_t PCM_STATUS_CACHE = 0x060F0418u;    // u8 x 8: the last position byte seen per stream
constexpr uint32_t PCM_CHANNEL_BITS = 0x0606615Cu;    // module data: u8 x 8, each stream's mask bit
constexpr uint32_t F_06062794 = 0x06062794u;          // R0 = the handle of slot R4, or 0
constexpr uint32_t F_060635D6 = 0x060635D6u;          // R0 = coarse time since the block stamp
constexpr uint32_t F_06063624 = 0x06063624u;          // R0 = the played-sample position
constexpr sh2_saves SAVES_06063590{8, SH2_PR};        // then the mask word
constexpr sh2_saves SAVES_060635D6{SH2_PR};           // then the mask word and R3; 060635E0 enters with them
constexpr sh2_saves SAVES_06063624{14, 8, SH2_PR, SH2_MACL};  // then two words
constexpr sh2_saves SAVES_06063E70{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060636E8{
    14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 06063C82; 06063760 and 06063796 enter with it

// PCM stream, memory routines and trace, raw frames.
constexpr uint32_t PCM_OCTAVES = 0x06065FBCu;     // module data: s8 octave shift by 44100 / (rate + 1)
constexpr uint32_t TRACE_NAME = 0x060F0420u;      // 16 bytes: the trace's name
constexpr uint32_t TRACE_START = 0x060F0434u;     // u32: the trace buffer's start
constexpr uint32_t TRACE_END = 0x060F0438u;       // u32: its end
constexpr uint32_t TRACE_WRITE = 0x060F043Cu;     // u32: where the next item goes
constexpr uint32_t TRACE_WRAPS = 0x060F0440u;     // u32: wraps so far
constexpr uint32_t TRACE_NAME_SRC = 0x060660BCu;  // module data: the trace's name
constexpr uint32_t TRACE_MARKER = 0x060660CCu;    // module data: the string appended at a wrap
constexpr uint32_t TRACE_BUFFER = 0x04000000u;
constexpr uint32_t TRACE_BUFFER_END = 0x047FFFF0u;
constexpr uint32_t F_06063E4A = 0x06063E4Au;  // the stream R4's position byte into the status cache
constexpr uint32_t F_060645D6 = 0x060645D6u;  // overlap-safe byte move: R4 = to, R5 = from, R6 = bytes
constexpr uint32_t F_0606460A = 0x0606460Au;  // overlap-safe longword move
constexpr uint32_t F_06064642 = 0x06064642u;  // rotate bytes through scratch
constexpr uint32_t F_06064678 = 0x06064678u;  // rotate longwords through scratch
constexpr uint32_t F_0606452A = 0x0606452Au;  // trace string R4
constexpr sh2_saves SAVES_06063EDE{14, 13, 12, SH2_PR};          // then 32 bytes of blocks and words
constexpr sh2_saves SAVES_06064014{14, 13, 12, 11, 10, SH2_PR};  // and 060641D8; then 32 bytes
constexpr sh2_saves SAVES_060642A8{14, 13, 12};
constexpr sh2_saves SAVES_060643A4{14, 13};
constexpr sh2_saves SAVES_06064642{14, 13, 12, SH2_PR};  // and 06064678; then the rotate amount
constexpr sh2_saves SAVES_06064310{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060644C8{SH2_PR};
constexpr sh2_saves SAVES_0606452A{14, SH2_PR};  // and 06064568
constexpr sh2_saves SAVES_06065674{14, 13, 12, 11, 10, 9, 8};
// Pause, resume and stop.
constexpr uint32_t F_06061F6E = 0x06061F6Eu;  // resume the player R4
constexpr uint32_t F_0606204C = 0x0606204Cu;  // pause/resume control: R5 = 0 now, 1 by countdown, 2 resume
constexpr uint32_t F_06064310 =
    0x06064310u;  // rotate a PCM ring: R4 scratch, R5 its size, R6 ring, R7 size; [SP] offset
constexpr sh2_saves SAVES_06061E2C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06061E52{14, 13, 12, 11, 10, 9, SH2_PR};  // 06061EA6 enters with it
constexpr sh2_saves SAVES_06061F6E{14, 13, SH2_PR};                 // then the saved interrupt mask
constexpr sh2_saves SAVES_0606204C{SH2_PR};                         // 060620D0 enters with it

// Intro system set-up, vertical-blank handler, error function and picture sprite.
constexpr uint32_t F_060603F4 = 0x060603F4u;  // the intro's error function: R4 = its argument, R5 = the code
constexpr uint32_t F_0606046E = 0x0606046Eu;  // install and unmask the vertical-blank handlers
constexpr uint32_t F_06060498 = 0x06060498u;  // the intro's VBlank-IN handler
constexpr uint32_t F_06060A40 = 0x06060A40u;  // start the player library; R0 = 1
constexpr uint32_t F_06060BEA = 0x06060BEAu;  // the players' vertical-blank step
constexpr uint32_t F_06061036 = 0x06061036u;  // install the error function R4 with its argument R5
constexpr sh2_saves SAVES_0606041E{SH2_PR};
constexpr sh2_saves SAVES_0606046E{SH2_PR};
constexpr sh2_saves SAVES_06060498{SH2_PR};
constexpr sh2_saves SAVES_060603F4{SH2_PR};
constexpr sh2_saves SAVES_0606040C{SH2_PR};
constexpr sh2_saves SAVES_06060354{14, SH2_PR};

// The player's public control calls.
constexpr uint32_t LIB_CLEARED = 0x060F0344u;  // u32 cleared by the public library start
constexpr uint32_t F_060616DA = 0x060616DAu;   // the library's start
constexpr uint32_t F_060617C0 = 0x060617C0u;   // the library's end
constexpr uint32_t F_06061802 = 0x06061802u;   // the library's vertical-blank step
constexpr uint32_t F_06061CBA = 0x06061CBAu;   // R0 = C of the handle R4
constexpr uint32_t F_06062688 = 0x06062688u;   // R0 = the queued next stream's handle
constexpr uint32_t F_06062698 = 0x06062698u;   // R0 = the queued stream's readiness 0..3
constexpr uint32_t F_06062776 = 0x06062776u;   // stop R4 for the queued stream
constexpr uint32_t F_0606287C = 0x0606287Cu;   // the due picture of R4 was taken
constexpr sh2_saves SAVES_06060A40{SH2_PR};
constexpr sh2_saves SAVES_06060B96{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060C3A{SH2_PR};  // 06060C4E enters with it and tail-jumps
constexpr sh2_saves SAVES_06060C6C{
    14, SH2_PR};  // 06060C70 pushes PR; then 12 bytes; the fragments enter with them
constexpr sh2_saves SAVES_06060D82{14, 13, 12, 11, 10, SH2_PR};  // a push chain to 06060D8E
constexpr sh2_saves SAVES_06060EB0{14, 13, SH2_PR};              // a push chain to 06060EB6
constexpr sh2_saves SAVES_06060EFA{SH2_PR};
constexpr sh2_saves SAVES_06060F30{SH2_PR};  // 06060F44 enters with it and tail-jumps
constexpr sh2_saves SAVES_06060F50{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060FB0{SH2_PR};
constexpr sh2_saves SAVES_06060FDE{14, 13, SH2_PR};

// The player's setting, buffer and error calls.
constexpr uint32_t F_06061670 = 0x06061670u;  // R0 = movie_last_error
constexpr uint32_t F_06061676 = 0x06061676u;  // install the error function R4 with its argument R5
constexpr uint32_t F_06061CB4 = 0x06061CB4u;  // R0 = S+4, the parameter area of R4
constexpr uint32_t F_060624D8 = 0x060624D8u;  // S+44 = R5, sent at once while playing
constexpr uint32_t F_060624F4 = 0x060624F4u;  // S+48 = R5, sent at once while playing
constexpr sh2_saves SAVES_06060D04{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06060E3A{SH2_PR};      // 06060E5C enters with it and tail-jumps
constexpr sh2_saves SAVES_06061042{SH2_PR};      // then a local word
constexpr sh2_saves SAVES_060610AA{14, SH2_PR};  // 060610AC pushes PR; 060610C4 and 060610D8 enter with both

// Next-stream queue and sound hand-over.
constexpr uint32_t F_0606253A = 0x0606253Au;         // R0 = 1 when the sound set-ups of R4 and R5 match
constexpr sh2_saves SAVES_0606253A{14, 13, SH2_PR};  // its comparison fragments enter with it
constexpr sh2_saves SAVES_060625E4{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_06062776{SH2_PR};
constexpr uint32_t READY_FRAME = 8;  // the readiness query's two stack words

// Frame decode by chunk index and key-frame seek.
constexpr sh2_saves SAVES_06061250{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two local words
// A push chain 060613F4 .. 06061400, 06061402 pushes PR; then six local words.
constexpr sh2_saves SAVES_060613F4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace demo
