// The audio frame and the sound side's start-up: what k_frame_end runs between the VBlank handlers.
#pragma once

// Opens the output device (silence when there is none), resets the PCM streams, the driver and the
// CD-DA player, and puts hle_audio_frame into the frame hook's audio slot.
void hle_audio_install(void);
// The same without a device: the streams queue for bv_audio_mix calls (tests, benchmarks).
void hle_audio_install_manual(void);
void hle_audio_shutdown(void);
// Back to the power-on state (device kept).
void hle_audio_reset(void);

// One frame: the sound commands queued since the last frame in order, the PCM streams and their
// position bytes, the driver's status, the CD-DA player; each renders 735 frames into its stream.
void hle_audio_frame(void);

// The clock of the intro's sound: seconds played by the first running PCM stream of the eight (frames
// consumed since its start over its rate, less what still waits for the device), or -1.0 when no PCM
// stream runs.
double hle_audio_pcm_seconds(void);
