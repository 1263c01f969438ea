#pragma once
class QWidget;

// Start-up measurement: with VIR2_EXIT_AFTER_FIRST_PAINT set, the first frame the window paints
// is measured. Once that frame is on screen the probe prints one line to standard output,
//   first-paint <realtime ns> rss-kb <VmRSS> hwm-kb <VmHWM> size <width>x<height>
//       anon-kb <RssAnon> file-kb <RssFile> cpu-ms <user + system CPU time so far>
//       jack-kb <resident kB of the JACK server's shared memory, part of VmRSS>
// and waits for the start-up's notice that no MIDI client could be created, which comes after
// the window's first frame; the notice's first frame prints the same line, beginning "notice"
// instead of "first-paint", and so does a message box painted before the window. The first
// message box ends the run at once (no quit question, nothing saved).
//
// Without a notice, the run goes on. When the start-up's work after the first frame is done
// (startUpWorkDone(): the MIDI client open, the bank files read) the same line, beginning
// "started", tells when and what memory it took. Once the start-up is over (startUpOver(): its
// work done and the splash gone), the resident memory is read every 100 ms until it has stayed
// within 1 % for a second (or for at most 8 seconds, the line then ending "stable 0"); the line
// beginning "settled" gives the figures of that moment and the run ends. A run that sees neither
// a notice nor the end of the start-up within 10 seconds of the first frame ends there.
//
// The time is CLOCK_REALTIME in nanoseconds, so a script that noted the time before starting the
// program gets start to first paint by subtraction (the CPU time says the same where a busy
// machine stretches the wall time); the memory figures are those of /proc/self/status at that
// moment.
namespace FirstPaintProbe {

// Whether VIR2_EXIT_AFTER_FIRST_PAINT asks for the measurement.
bool requested();
// Watches `window` for its first paint (does nothing unless requested()).
void watch(QWidget* window);
// Watches for the first paint of any dialog (does nothing unless requested()); call it before
// the start-up, which may show a notice before the window opens.
void watchNotices();
// The start-up's work after the window's first frame is done: the probe reports "started".
void startUpWorkDone();
// The start-up is over: the probe waits for the resident memory to settle, reports "settled"
// and ends the run.
// Both do nothing unless requested(); a call before the window's first frame takes effect once
// that frame has been reported.
void startUpOver();

} // namespace FirstPaintProbe
