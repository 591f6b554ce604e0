// Starting the user's own speech-dispatcher where none runs, as libspeechd's autospawn would, but as a daemon
// expects to start: with no signal blocked and every signal's action the default.
#pragma once

// Runs `speech-dispatcher --spawn` and waits for it to exit, once the server listens. It starts nothing where the user
// has turned autospawn off in its settings, or where it already runs.
void startUsersServer();
