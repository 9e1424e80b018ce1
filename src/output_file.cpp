/*
 * Implements an output stream over a file descriptor, reporting failures as InputError. Characters
 * gather in m_buffer until overflow, sync or close writes them out. The owner must call close to
 * get the last part written, since the destructor releases the descriptor without flushing.
 */
#include "output_file.h"

#include "misc/failure.h"
#include "misc/names.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t BUFFER_SIZE = 65536;
constexpr mode_t PERMISSIONS = 0664;

// With a console closed, a new file would get its descriptor, and the trace with it.
int openBeyondConsoles(const std::string& a_name) {
    const int opened = ::open(a_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, PERMISSIONS);
    if (opened < 0 || opened > STDERR_FILENO)
        return opened;
    // Asks for the lowest free descriptor from 3 up.
    const int moved = ::fcntl(opened, F_DUPFD, STDERR_FILENO + 1);
    ::close(opened);
    return moved;
}

} // namespace

OutputFile::OutputFile(std::string a_name)
    : m_name(std::move(a_name)), m_buffer(BUFFER_SIZE), m_stream(this),
      m_descriptor(openBeyondConsoles(m_name)) {
    if (m_descriptor < 0)
        fail("create");
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    // A stream swallows what its buffer throws unless badbit is set to raise; this lets InputError
    // through.
    m_stream.exceptions(std::ios::badbit);
}

OutputFile::~OutputFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void OutputFile::close() {
    sync();
    // The member becomes -1 before the result is checked, so the destructor does not close the
    // descriptor again.
    if (::close(std::exchange(m_descriptor, -1)) != 0)
        fail("write");
}

OutputFile::int_type OutputFile::overflow(int_type a_character) {
    sync();
    // The buffer is empty after sync, so sputc finds room and does not come back here.
    return a_character == traits_type::eof() ? 0 : sputc(traits_type::to_char_type(a_character));
}

int OutputFile::sync() {
    const char* const end = pptr();
    // Emptied first, so that a failure is reported once and not again on closing.
    setp(pbase(), epptr());
    // A write may accept just part of the data, so the loop goes on from where it stopped; an
    // interrupted write is repeated.
    for (const char* next = pbase(); next != end;) {
        const ssize_t written = ::write(m_descriptor, next, end - next);
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            fail("write");
    }
    return 0;
}

void OutputFile::fail(const char* a_action) const {
    // Read first, before building the message can change errno.
    const char* const reason = std::strerror(errno);
    throw InputError(concat("Cannot ", a_action, " output file ", m_name, ": ", reason));
}
