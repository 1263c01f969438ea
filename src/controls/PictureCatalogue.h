#pragma once

// Every picture of the application bundle, as the X-macro list
//   VIR2_PICTURE(item, "file name", white transparent)
// The item names the accessor (`Pictures::<item>()`, Pictures.h); the file name is the key under
// which the picture factory draws and caches it; white-transparent pictures leave out their pure
// white (0xFFFFFF) pixels wherever they are drawn.
#define VIR2_PICTURE_CATALOGUE(VIR2_PICTURE) \
    VIR2_PICTURE(ParGBack, "ParGBack.bmp", false) \
    VIR2_PICTURE(MoLCD, "MoLCD.bmp", false) \
    VIR2_PICTURE(Plistrow, "Plistrow.bmp", false) \
    VIR2_PICTURE(Arrowleft, "Arrowleft.bmp", true) \
    VIR2_PICTURE(ArrowRedLeft, "ArrowRedLeft.bmp", true) \
    VIR2_PICTURE(Arrowright, "Arrowright.bmp", true) \
    VIR2_PICTURE(EnvBkNew, "EnvBkNew.png", false) \
    VIR2_PICTURE(SeqSuvBack_slew, "SeqSuvBack_slew.png", false) \
    VIR2_PICTURE(SeqSuvBack_note, "SeqSuvBack_note.png", false) \
    VIR2_PICTURE(SeqSuvBack_velo, "SeqSuvBack_velo.png", false) \
    VIR2_PICTURE(SeqSuvBack_val, "SeqSuvBack_val.png", false) \
    VIR2_PICTURE(Seq_Cap_M, "Seq_Cap_M.bmp", false) \
    VIR2_PICTURE(Seq_Cap_R, "Seq_Cap_R.bmp", false) \
    VIR2_PICTURE(Seq_Cap_L, "Seq_Cap_L.bmp", false) \
    VIR2_PICTURE(IledR01, "IledR0.png", false) \
    VIR2_PICTURE(IledR11, "IledR1.png", false) \
    VIR2_PICTURE(IledR21, "IledR2.png", false) \
    VIR2_PICTURE(LED_Rect1, "LED_Rect1.png", false) \
    VIR2_PICTURE(LED_Rect0, "LED_Rect0.png", false) \
    VIR2_PICTURE(LabelBoxL, "LabelBoxL.png", false) \
    VIR2_PICTURE(LabelBoxR, "LabelBoxR.png", false) \
    VIR2_PICTURE(ButtSlvL18, "ButtSlvL18.png", false) \
    VIR2_PICTURE(ButtSlvR18, "ButtSlvR18.png", false) \
    VIR2_PICTURE(libarr, "libarr.bmp", true) \
    VIR2_PICTURE(SliderVBlue, "SliderVBlue.bmp", false) \
    VIR2_PICTURE(ThumbBlue, "ThumbBlue.bmp", false) \
    VIR2_PICTURE(key_Ed, "key_Ed.bmp", true) \
    VIR2_PICTURE(key_Eu, "key_Eu.bmp", true) \
    VIR2_PICTURE(key_Fd, "key_Fd.bmp", true) \
    VIR2_PICTURE(key_Fu, "key_Fu.bmp", true) \
    VIR2_PICTURE(key_Gd, "key_Gd.bmp", true) \
    VIR2_PICTURE(key_Gu, "key_Gu.bmp", true) \
    VIR2_PICTURE(key_Sd, "key_Sd.bmp", true) \
    VIR2_PICTURE(key_Su, "key_Su.bmp", true) \
    VIR2_PICTURE(key_Ad, "key_Ad.bmp", true) \
    VIR2_PICTURE(key_Au, "key_Au.bmp", true) \
    VIR2_PICTURE(key_Bd, "key_Bd.bmp", true) \
    VIR2_PICTURE(key_Bu, "key_Bu.bmp", true) \
    VIR2_PICTURE(key_Cd, "key_Cd.bmp", true) \
    VIR2_PICTURE(key_Cu, "key_Cu.bmp", true) \
    VIR2_PICTURE(key_Dd, "key_Dd.bmp", true) \
    VIR2_PICTURE(key_Du, "key_Du.bmp", true) \
    VIR2_PICTURE(SendPh_up, "SendPh_up.png", false) \
    VIR2_PICTURE(ButtSlvL, "ButtSlvL.png", false) \
    VIR2_PICTURE(ButtSlvR, "ButtSlvR.png", false) \
    VIR2_PICTURE(morphpic, "morphpic.png", false) \
    VIR2_PICTURE(Thumb_Hor, "Thumb_Hor.bmp", false) \
    VIR2_PICTURE(Thumb_Ver, "Thumb_Ver.bmp", false) \
    VIR2_PICTURE(Top_Ver, "Top_Ver.bmp", true) \
    VIR2_PICTURE(Bottom_Ver, "Bottom_Ver.bmp", true) \
    VIR2_PICTURE(Left_Hor, "Left_Hor.bmp", true) \
    VIR2_PICTURE(right_Hor, "right_Hor.bmp", true) \
    VIR2_PICTURE(lockBut, "lockBut.png", false) \
    VIR2_PICTURE(msButtSlvL, "msButtSlvL.png", false) \
    VIR2_PICTURE(msButtSlvL18, "msButtSlvL18.png", false) \
    VIR2_PICTURE(msButtSlvR, "msButtSlvR.png", false) \
    VIR2_PICTURE(msButtSlvR18, "msButtSlvR18.png", false) \
    VIR2_PICTURE(SlidPad_P, "SlidPad_P.bmp", false) \
    VIR2_PICTURE(Slider_P, "Slider_P.bmp", false) \
    VIR2_PICTURE(ShapesBack, "ShapesBack.bmp", false) \
    VIR2_PICTURE(LED_Ch0, "LED_Ch0.bmp", false) \
    VIR2_PICTURE(LED_Ch1, "LED_Ch1.bmp", false) \
    VIR2_PICTURE(VIR2_Logo_mask, "VIR2_Logo_mask.bmp", false) \
    VIR2_PICTURE(VIR2_SplashScreen_mask, "VIR2_SplashScreen_mask.bmp", false) \
    VIR2_PICTURE(Vir2_splash_kbd, "Vir2_splash_kbd.bmp", false) \
    VIR2_PICTURE(m_wood_L, "m_wood_L.bmp", false) \
    VIR2_PICTURE(m_wood_R, "m_wood_R.bmp", false) \
    VIR2_PICTURE(uOct127drk, "uOct127drk.bmp", false) \
    VIR2_PICTURE(uOct127, "uOct127.bmp", false) \
    VIR2_PICTURE(EnvNew, "EnvNew.png", false) \
    VIR2_PICTURE(Ledpro3_on, "Ledpro3_on.png", false) \
    VIR2_PICTURE(Ledpro3_off, "Ledpro3_off.png", false) \
    VIR2_PICTURE(LabelVir2, "LabelVir2.bmp", false)
