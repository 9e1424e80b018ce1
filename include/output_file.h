// OutputFile is a buffered stream onto a new file. Unlike std::ofstream it chooses the file's
// permission bits, and a failed write throws an InputError that names the file.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

class OutputFile : private std::streambuf {
public:
    explicit OutputFile(std::string a_name);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() override;

    std::ostream& stream() { return m_stream; }

    // Writes what is still buffered. Only this tells whether the whole file was stored.
    void close();

private:
    int_type overflow(int_type a_character) override;
    int sync() override;
    [[noreturn]] void fail(const char* a_action) const;

    std::string m_name;
    std::vector<char> m_buffer;
    std::ostream m_stream;
    int m_descriptor;
};
