#pragma once
struct Store;

// Rotates every data file saved in this run into its three backups. Returns false when
// the backup folder cannot be entered (nothing is rotated then).
bool RotateBackups(Store& store);
