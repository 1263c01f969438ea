#pragma once
class QWidget;

// Start-up measurement: with VIR2_EXIT_AFTER_FIRST_PAINT set, the first frame the window paints
// is measured. Once that frame is on screen the probe prints one line to standard output,
//   first-paint <realtime ns> rss-kb <VmRSS> hwm-kb <VmHWM> size <width>x<height>
//       anon-kb <RssAnon> file-kb <RssFile> cpu-ms <user + system CPU time so far>
//       jack-kb <resident kB of the JACK server's shared memory, part of VmRSS>
// and waits 1.5 s for the start-up's notice that no MIDI client could be created, which comes
// after the window's first frame; the notice's first frame prints the same line, beginning
// "notice" instead of "first-paint", and so does a message box painted before the window. The
// first message box, or the end of the wait, ends the run at once (no quit question, nothing
// saved). The time is CLOCK_REALTIME in
// nanoseconds, so a script that noted the time before starting the program gets start to first
// paint by subtraction (the CPU time says the same where a busy machine stretches the wall
// time); the memory figures are those of /proc/self/status at that moment.
namespace FirstPaintProbe {

// Whether VIR2_EXIT_AFTER_FIRST_PAINT asks for the measurement.
bool requested();
// Watches `window` for its first paint (does nothing unless requested()).
void watch(QWidget* window);
// Watches for the first paint of any dialog (does nothing unless requested()); call it before
// the start-up, which may show a notice before the window opens.
void watchNotices();

} // namespace FirstPaintProbe
