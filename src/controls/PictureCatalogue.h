#pragma once
#include <QString>

// Every picture of the application bundle, as the X-macro list
//   VIR2_PICTURE(role, "file name", white transparent)
// The role names the picture by what it shows or where it is used: its accessor
// (`Pictures::<role>()`, Pictures.h) and its bundle file name (`PictureFile::<role>()`, below).
// The file name is the picture's name in the bundle and the key under which the picture factory
// draws and caches it; nothing else spells it. White-transparent pictures leave out their pure
// white (0xFFFFFF) pixels wherever they are drawn.
#define VIR2_PICTURE_CATALOGUE(VIR2_PICTURE) \
    VIR2_PICTURE(panelGround, "ParGBack.bmp", false) \
    VIR2_PICTURE(deviceDisplayScreen, "MoLCD.bmp", false) \
    VIR2_PICTURE(listRowGround, "Plistrow.bmp", false) \
    VIR2_PICTURE(arrowButtonLeft, "Arrowleft.bmp", true) \
    VIR2_PICTURE(moveTargetArrow, "ArrowRedLeft.bmp", true) \
    VIR2_PICTURE(arrowButtonRight, "Arrowright.bmp", true) \
    VIR2_PICTURE(envelopeEditorGround, "EnvBkNew.png", false) \
    VIR2_PICTURE(sequencerSlewStrip, "SeqSuvBack_slew.png", false) \
    VIR2_PICTURE(sequencerNoteStrip, "SeqSuvBack_note.png", false) \
    VIR2_PICTURE(sequencerVelocityStrip, "SeqSuvBack_velo.png", false) \
    VIR2_PICTURE(sequencerValueStrip, "SeqSuvBack_val.png", false) \
    VIR2_PICTURE(sequencerCaptionMiddle, "Seq_Cap_M.bmp", false) \
    VIR2_PICTURE(sequencerCaptionRight, "Seq_Cap_R.bmp", false) \
    VIR2_PICTURE(sequencerCaptionLeft, "Seq_Cap_L.bmp", false) \
    VIR2_PICTURE(roundLedOff, "IledR0.png", false) \
    VIR2_PICTURE(roundLedLit, "IledR1.png", false) \
    VIR2_PICTURE(roundLedHeld, "IledR2.png", false) \
    VIR2_PICTURE(ledButtonLit, "LED_Rect1.png", false) \
    VIR2_PICTURE(ledButtonOff, "LED_Rect0.png", false) \
    VIR2_PICTURE(valueBoxLeft, "LabelBoxL.png", false) \
    VIR2_PICTURE(valueBoxRight, "LabelBoxR.png", false) \
    VIR2_PICTURE(tallKeyLeft, "ButtSlvL18.png", false) \
    VIR2_PICTURE(tallKeyRight, "ButtSlvR18.png", false) \
    VIR2_PICTURE(categoryMarker, "libarr.bmp", true) \
    VIR2_PICTURE(wheelTrack, "SliderVBlue.bmp", false) \
    VIR2_PICTURE(wheelThumb, "ThumbBlue.bmp", false) \
    VIR2_PICTURE(pianoKeyEPressed, "key_Ed.bmp", true) \
    VIR2_PICTURE(pianoKeyEReleased, "key_Eu.bmp", true) \
    VIR2_PICTURE(pianoKeyFPressed, "key_Fd.bmp", true) \
    VIR2_PICTURE(pianoKeyFReleased, "key_Fu.bmp", true) \
    VIR2_PICTURE(pianoKeyGPressed, "key_Gd.bmp", true) \
    VIR2_PICTURE(pianoKeyGReleased, "key_Gu.bmp", true) \
    VIR2_PICTURE(pianoBlackKeyPressed, "key_Sd.bmp", true) \
    VIR2_PICTURE(pianoBlackKeyReleased, "key_Su.bmp", true) \
    VIR2_PICTURE(pianoKeyAPressed, "key_Ad.bmp", true) \
    VIR2_PICTURE(pianoKeyAReleased, "key_Au.bmp", true) \
    VIR2_PICTURE(pianoKeyBPressed, "key_Bd.bmp", true) \
    VIR2_PICTURE(pianoKeyBReleased, "key_Bu.bmp", true) \
    VIR2_PICTURE(pianoKeyCPressed, "key_Cd.bmp", true) \
    VIR2_PICTURE(pianoKeyCReleased, "key_Cu.bmp", true) \
    VIR2_PICTURE(pianoKeyDPressed, "key_Dd.bmp", true) \
    VIR2_PICTURE(pianoKeyDReleased, "key_Du.bmp", true) \
    VIR2_PICTURE(sendKey, "SendPh_up.png", false) \
    VIR2_PICTURE(keyLeft, "ButtSlvL.png", false) \
    VIR2_PICTURE(keyRight, "ButtSlvR.png", false) \
    VIR2_PICTURE(morphGraphGround, "morphpic.png", false) \
    VIR2_PICTURE(scrollThumbHorizontal, "Thumb_Hor.bmp", false) \
    VIR2_PICTURE(scrollThumbVertical, "Thumb_Ver.bmp", false) \
    VIR2_PICTURE(scrollArrowUp, "Top_Ver.bmp", true) \
    VIR2_PICTURE(scrollArrowDown, "Bottom_Ver.bmp", true) \
    VIR2_PICTURE(scrollArrowLeft, "Left_Hor.bmp", true) \
    VIR2_PICTURE(scrollArrowRight, "right_Hor.bmp", true) \
    VIR2_PICTURE(lockToggle, "lockBut.png", false) \
    VIR2_PICTURE(setupKeyLeft, "msButtSlvL.png", false) \
    VIR2_PICTURE(tallSetupKeyLeft, "msButtSlvL18.png", false) \
    VIR2_PICTURE(setupKeyRight, "msButtSlvR.png", false) \
    VIR2_PICTURE(tallSetupKeyRight, "msButtSlvR18.png", false) \
    VIR2_PICTURE(touchPad, "SlidPad_P.bmp", false) \
    VIR2_PICTURE(touchSlider, "Slider_P.bmp", false) \
    VIR2_PICTURE(waveShapeGround, "ShapesBack.bmp", false) \
    VIR2_PICTURE(checkBoxLedOff, "LED_Ch0.bmp", false) \
    VIR2_PICTURE(checkBoxLedLit, "LED_Ch1.bmp", false) \
    VIR2_PICTURE(logoMask, "VIR2_Logo_mask.bmp", false) \
    VIR2_PICTURE(splashMask, "VIR2_SplashScreen_mask.bmp", false) \
    VIR2_PICTURE(instrumentFrontPanel, "Vir2_splash_kbd.bmp", false) \
    VIR2_PICTURE(woodSideLeft, "m_wood_L.bmp", false) \
    VIR2_PICTURE(woodSideRight, "m_wood_R.bmp", false) \
    VIR2_PICTURE(pianoOctaveDark, "uOct127drk.bmp", false) \
    VIR2_PICTURE(pianoOctave, "uOct127.bmp", false) \
    VIR2_PICTURE(envelopePanelGround, "EnvNew.png", false) \
    VIR2_PICTURE(globalSwitchLedLit, "Ledpro3_on.png", false) \
    VIR2_PICTURE(globalSwitchLedOff, "Ledpro3_off.png", false) \
    VIR2_PICTURE(globalValueBox, "LabelVir2.bmp", false)

// The bundle file name of each picture, by role: what a drawing is registered under.
#define VIR2_PICTURE_FILE(role, file, clear) \
    inline QString role() { return QStringLiteral(file); }
namespace PictureFile {
VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_FILE)
} // namespace PictureFile
#undef VIR2_PICTURE_FILE
