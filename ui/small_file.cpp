/*
 * Reads a whole small file into memory, through Qt for resource paths and through POSIX calls for
 * disk paths, refusing anything that is not a regular file or is larger than the limit.
 */
#include "ui/small_file.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duzuverezur {

namespace {

// Closes the descriptor it owns when it goes out of scope, so each early return below closes the
// file; a negative value is never closed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

std::optional<QByteArray> ReadResource(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Reading one byte past the limit reveals a resource that is too large.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes) {
    if (path.startsWith(QLatin1String(":/"))) {
        return ReadResource(path, maxBytes);
    }
    const QByteArray name = QFile::encodeName(path);
    int opened = -1;
    do {
        // O_NONBLOCK keeps opening a FIFO from waiting for a writer; an interrupted open is
        // retried.
        opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (opened < 0 && errno == EINTR);
    const Descriptor file(opened);
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes) {
        return std::nullopt;
    }
    // One byte more than the file holds tells a file that grows while it is read, which is refused.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        // End of file: a file that shrank meanwhile stops the loop with fewer bytes.
        if (count == 0) {
            break;
        }
        got += count;
    }
    if (got > status.st_size) {
        return std::nullopt;
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace duzuverezur
