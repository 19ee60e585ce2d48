// SDL's streams for the browser build. Emscripten's SDL hands out stream numbers instead of
// SDL_RWops records; the framework reads files and memory through the record's functions, so
// these replace them: every stream is a block of memory, a file being read whole when opened.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Stream {
  std::vector<Uint8> owned;  // A file's bytes; empty for a stream over the caller's memory
  Uint8* base = nullptr;
  long size = 0;
  long position = 0;
  bool writable = false;
};

Stream* streamOf(SDL_RWops* context) { return static_cast<Stream*>(context->hidden.unknown.data1); }

long seekStream(SDL_RWops* context, long offset, int whence) {
  Stream* stream = streamOf(context);
  long target = offset;
  if (whence == RW_SEEK_CUR) target += stream->position;
  if (whence == RW_SEEK_END) target += stream->size;
  if (target < 0 || target > stream->size) return -1;
  stream->position = target;
  return target;
}

size_t readStream(SDL_RWops* context, void* destination, size_t size, size_t count) {
  Stream* stream = streamOf(context);
  if (size == 0) return 0;
  const size_t whole = static_cast<size_t>(stream->size - stream->position) / size;
  const size_t taken = count < whole ? count : whole;
  std::memcpy(destination, stream->base + stream->position, taken * size);
  stream->position += static_cast<long>(taken * size);
  return taken;
}

size_t writeStream(SDL_RWops* context, const void* source, size_t size, size_t count) {
  Stream* stream = streamOf(context);
  if (!stream->writable || size == 0) return 0;
  const size_t whole = static_cast<size_t>(stream->size - stream->position) / size;
  const size_t given = count < whole ? count : whole;
  std::memcpy(stream->base + stream->position, source, given * size);
  stream->position += static_cast<long>(given * size);
  return given;
}

int closeStream(SDL_RWops* context) {
  delete streamOf(context);
  SDL_FreeRW(context);
  return 0;
}

SDL_RWops* openStream(Stream* stream) {
  SDL_RWops* context = SDL_AllocRW();
  if (context == nullptr) {
    delete stream;
    return nullptr;
  }
  context->seek = seekStream;
  context->read = readStream;
  context->write = writeStream;
  context->close = closeStream;
  context->hidden.unknown.data1 = stream;
  return context;
}

SDL_RWops* openMemory(void* memory, int size, bool writable) {
  if (memory == nullptr || size < 0) return nullptr;
  Stream* stream = new Stream;
  stream->base = static_cast<Uint8*>(memory);
  stream->size = size;
  stream->writable = writable;
  return openStream(stream);
}

}  // namespace

extern "C" {

SDL_RWops* SDL_AllocRW(void) { return new SDL_RWops{}; }

void SDL_FreeRW(SDL_RWops* area) { delete area; }

SDL_RWops* SDL_RWFromMem(void* memory, int size) { return openMemory(memory, size, true); }

SDL_RWops* SDL_RWFromConstMem(const void* memory, int size) {
  return openMemory(const_cast<void*>(memory), size, false);
}

// Read only: the page's files are the ones packed into it.
SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
  if (file == nullptr || mode == nullptr || std::strchr(mode, 'r') == nullptr ||
      std::strchr(mode, '+') != nullptr)
    return nullptr;
  std::FILE* handle = std::fopen(file, "rb");
  if (handle == nullptr) return nullptr;
  Stream* stream = new Stream;
  Uint8 chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, handle)) > 0;)
    stream->owned.insert(stream->owned.end(), chunk, chunk + got);
  std::fclose(handle);
  stream->base = stream->owned.data();
  stream->size = static_cast<long>(stream->owned.size());
  return openStream(stream);
}

}  // extern "C"
