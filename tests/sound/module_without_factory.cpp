// A loadable module that holds no audio output.
extern "C" int omikuji_no_audio_output_here() { return 0; }
