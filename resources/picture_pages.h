#pragma once

// The compiled-in picture files are read once, when a picture is decoded.
// Their bytes are one read-only block of the program file; this lets every
// page of that block go from the process's memory (a later read brings the
// pages it needs back from the file). Safe from any thread.
void ReleasePictureFilePages();
