// Game process control: detection, detached starts, the game start, waits, opening the install
// folder, and the disc import job.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "update/bv_task.h"

// True when a running process is the game program of this install folder (one whose program file
// cannot be checked counts as this install's game).
bool IsGameRunning(const std::string &install_dir);
// Waits while the game runs from the install folder: after a minute of pauses (HelperPauseMs) a box
// with box_text asks to close it, Retry or Cancel. True once the game has ended, false when the user
// gave up or no box could be shown.
bool WaitForGame(const std::string &install_dir, const char *box_text);
// The pause between tries and between checks for the game, in milliseconds (500; test builds may
// shorten it through BV_TEST_PAUSA_MS).
uint32_t HelperPauseMs(void);
// Starts the program with the arguments and working folder without waiting; true when it started.
bool LaunchDetached(const std::string &program, const std::vector<std::string> &args, const std::string &cwd);
bool LaunchGame(const std::string &install_dir, std::string *err);
// Waits until the process ends or the time passes; returns at once for id 0 or a process that is gone.
void WaitProcessExit(uint32_t pid, uint32_t timeout_ms);
// "file://" followed by the folder with every byte outside the unreserved set and '/' percent-encoded.
std::string FolderUrl(const std::string &folder);
// Opens the folder in the desktop's file manager (xdg-open) on a thread of its own, without waiting.
void OpenFolder(const std::string &folder);
// When the last OpenFolder failed (xdg-open missing, or ending with a failure), the message that says
// so with the folder's path, once; else "".
std::string OpenFolderProblem(void);
int32_t ImportDisc(const std::string &image, const std::string &install_dir, BvTask *task,
                   int32_t *audio_tracks);
int ImportProgress(void *task, int32_t done, int32_t total);
int32_t DiscAudioTracks(const std::string &image);
// The quick look at an image before the import (bv_disc_image_precheck): 0 with its audio tracks, or
// the refusal's import code.
int32_t DiscPrecheck(const std::string &image, int32_t *audio_tracks);
