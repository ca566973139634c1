// Sound commands: the guest writes 16-byte commands into sound RAM; the memory map captures each
// finished one, acknowledges it and queues it here for the native sound driver.
#pragma once
#include <stdint.h>

// One command as the guest wrote it: byte 0 the code, byte 1 zero, bytes 2..15 parameters.
struct snd_command {
    uint8_t b[16];
};
static_assert(sizeof(snd_command) == 16, "sound commands are 16 bytes");

// The queue: 256 entries, the oldest dropped when full.
constexpr uint32_t SND_CMD_RING_SIZE = 256;
struct snd_cmd_ring {
    snd_command cmd[SND_CMD_RING_SIZE];
    uint32_t head;      // index of the oldest entry
    uint32_t count;     // entries queued
    uint64_t dropped;   // entries lost to a full queue
    uint64_t captured;  // commands captured so far
};
extern snd_cmd_ring hle_snd_ring;

// Takes the oldest queued command; false when the queue is empty. Called by the sound driver once per
// audio frame until it returns false.
bool hle_snd_pop(snd_command *out);

// A finished command: queued, and 0x08 (area map change) and 0x89 (hardware test) answered at once.
void hle_snd_command(const snd_command *cmd);

// Called by the memory map after a 16- or 32-bit store into sound RAM at offset off: captures the
// command when the store finishes one.
void hle_snd_capture(uint32_t off, int size);

// Sound RAM header offsets.
constexpr uint32_t SND_HDR_TABLE = 0x400;     // u32 offset of the driver's table block
constexpr uint32_t SND_HDR_CMD_AREA = 0x404;  // u32 offset of the command area
constexpr uint32_t SND_HDR_MAP = 0x408;       // u32 offset of the area map in use
constexpr uint32_t SND_HDR_FLAGS = 0x423;     // bit 1: the last area map change failed
constexpr uint32_t SND_HDR_TEST = 0x418;      // u16 hardware-test answer

void hle_snd_reset(void);
