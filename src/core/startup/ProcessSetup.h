#pragma once

// What the program sets for its own process before anything else runs.
namespace ProcessSetup {

// A file-size limit or a pipe whose reader has gone must not end the program: with SIGXFSZ and
// SIGPIPE ignored, the write that meets them fails with EFBIG or EPIPE and is reported and
// rolled back like any other failed write.
void apply();

} // namespace ProcessSetup
