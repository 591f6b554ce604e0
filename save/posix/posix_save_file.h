// The save file through POSIX: read without blocking, replaced all or nothing, links kept as links.
#pragma once

#include <string>
#include <string_view>

#include "save/save_file_access.h"
#include "save_file_reader.h"
#include "save_file_writer.h"

class PosixSaveFile final : public SaveFileAccess {
public:
    // The save at path; tests may replace the reads and writes with ones that fail (each open of the file reads
    // through a fresh copy of read, as a disk that fails the same way every time).
    explicit PosixSaveFile(std::string path, ReadStep read = {}, SaveWriteSteps write = {})
        : path_(std::move(path)), read_(std::move(read)), write_(std::move(write)) {}

    std::string shownName() const override;
    // The leftovers lie beside the file the save resolves to, where its replaces write them.
    void clearUnfinishedReplaces() override;
    SaveFileOpening open() override { return openSaveFile(path_.c_str(), read_); }
    std::optional<std::string> whyNotReplaceable() override { return whyNotStorable(path_.c_str()); }
    std::optional<std::string> replace(std::string_view line) override {
        return writeSaveFile(path_.c_str(), line, write_);
    }

private:
    std::string path_;
    ReadStep read_;
    SaveWriteSteps write_;
};
