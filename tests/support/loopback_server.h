/*
 * Answers HTTP requests from a fixed table of replies, one connection after another, on a thread
 * of its own. The constructor listens and learns its port before it starts the thread, so Url() is
 * valid and connections are accepted as soon as the object exists.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A web server on a free port of this machine. Paths that it was not given are not found.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::string headers;  // Each with its line end.

    // Sends only so much of the body, and then hangs up or, when it stalls, falls silent.
    std::optional<std::size_t> cutAfter;
    bool stalls = false;
  };

  explicit LoopbackServer(std::map<std::string, Reply> replies) : mReplies(std::move(replies)) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy. It
    // replaces any earlier value, for the whole process.
    setenv("no_proxy", "127.0.0.1", true);
    // The port stays zero, so the system picks a free one, and getsockname() writes it back here.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(mSocket, generic, size) || listen(mSocket, 64) ||
        getsockname(mSocket, generic, &size)) {
      throw std::runtime_error("cannot listen on the loopback interface");
    }
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Wakes the thread from accept(), which then fails and ends the loop. The socket is closed
    // only after the join, so its number cannot be reused while the thread still needs it.
    shutdown(mSocket, SHUT_RDWR);
    mThread.join();
    close(mSocket);
  }

  std::string Url(const std::string& path = "") const {
    return fmt::format("http://127.0.0.1:{}{}", mPort, path);
  }

 private:
  void Serve() {
    std::vector<int> stalled;
    for (int client; (client = accept(mSocket, nullptr, nullptr)) >= 0;) {
      const auto found = mReplies.find(ReadPath(client));
      const Reply reply = found == mReplies.end() ? Reply{"not found", 404} : found->second;
      // Content-Length gives the whole body even when it is cut: "abcdef" with cutAfter 2
      // announces 6 bytes and sends "ab".
      const std::string text =
          fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                      reply.status, reply.body.size(), reply.headers,
                      reply.body.substr(0, reply.cutAfter.value_or(reply.body.size())));
      // Without the flag, a client that has hung up would end the process with SIGPIPE.
      send(client, text.data(), text.size(), MSG_NOSIGNAL);
      if (reply.stalls) {
        stalled.push_back(client);
      } else {
        close(client);
      }
    }
    for (const int client : stalled) close(client);
  }

  // "GET /a HTTP/1.1" yields "/a". A client that closes without sending anything yields an empty
  // path.
  static std::string ReadPath(int client) {
    std::string head;
    for (char byte; !head.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) head += byte;
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
  }

  std::map<std::string, Reply> mReplies;
  int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int mPort = 0;
  std::thread mThread;
};
