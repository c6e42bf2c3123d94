/*
 * Opens or creates a file, and narrows its permissions through the open handle.
 */
#include "standin/server/PrivateFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

void MakePrivate(const std::filesystem::path& file) {
    // There is no O_TRUNC, so a file that exists keeps its content.
    const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), file.string());
    // The mode given to open applies just to a file that it creates.
    const int changed = fchmod(handle, S_IRUSR | S_IWUSR);
    // Kept because close may change errno.
    const int error = errno;
    close(handle);
    if (changed != 0) throw std::system_error(error, std::generic_category(), file.string());
}

}  // namespace standin
