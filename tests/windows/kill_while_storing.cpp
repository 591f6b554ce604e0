// taskkill /F at the worst moment: waits for Plimzo.exe to begin storing (its temporary appears beside the save),
// then ends it as taskkill /F does (TerminateProcess), after a given number of spins so that runs land at different
// points of the store. Prints "killed" when the game was still running at the kill, "ended" when it had finished.
// Usage: kill_while_storing FOLDER SPINS
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HANDLE openGame() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    HANDLE game = nullptr;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !game; more = Process32NextW(snapshot, &entry))
        if (lstrcmpiW(entry.szExeFile, L"Plimzo.exe") == 0)
            game = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    CloseHandle(snapshot);
    return game;
}

bool storing(const std::wstring& pattern) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: kill_while_storing FOLDER SPINS\n", stderr);
        return 2;
    }
    const HANDLE game = openGame();
    if (!game) {
        std::fputs("kill_while_storing: Plimzo.exe is not running\n", stderr);
        return 1;
    }
    const std::wstring pattern = std::wstring(argv[1]) + L"\\Plimzo.dat.tmp-*";
    const long spins = std::wcstol(argv[2], nullptr, 10);
    while (!storing(pattern))
        if (WaitForSingleObject(game, 0) == WAIT_OBJECT_0) {
            std::puts("ended");
            return 0;
        }
    volatile long spun = 0;  // volatile, so that the compiler keeps the spins
    while (spun < spins) spun = spun + 1;
    const bool running = WaitForSingleObject(game, 0) == WAIT_TIMEOUT;
    TerminateProcess(game, 1);
    std::puts(running ? "killed" : "ended");
    return 0;
}
