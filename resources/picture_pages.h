#pragma once

// The compiled-in picture files are read once, when a picture is decoded.
// They lie in the program file's read-only data, whose pages are the file's
// bytes: this lets those pages go from the process's memory (a later read
// brings back the pages it needs from the file). Safe from any thread.
void ReleasePictureFilePages();
