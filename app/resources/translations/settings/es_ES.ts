<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>BackSuggestPage</name>
    <message>
        <source>BackSuggestPage</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Up to 999 characters</source>
        <translation>Máximo 999 caracteres</translation>
    </message>
</context>
<context>
    <name>CommentTextEdit</name>
    <message>
        <source>Please give your comments or suggestions.</source>
        <translation>Escribe tus comentarios o sugerencias.</translation>
    </message>
</context>
<context>
    <name>FeedBackWgt</name>
    <message>
        <source>FeedBackWgt</source>
        <translation>Opiniones</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>Encuesta</translation>
    </message>
</context>
<context>
    <name>SatisfySurveyPage</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>Encuesta</translation>
    </message>
    <message>
        <source>调查只需一分钟，您的反馈将帮助我们改进产品</source>
        <translation>Solo lleva un minuto y nos ayuda a mejorar el producto.</translation>
    </message>
    <message>
        <source>您的年龄段是？</source>
        <translation>¿Cuál es tu edad?</translation>
    </message>
    <message>
        <source>18岁以下</source>
        <translation>Hasta 17 años</translation>
    </message>
    <message>
        <source>18-31岁</source>
        <translation>18-31 años</translation>
    </message>
    <message>
        <source>32-40岁</source>
        <translation>32-40 años</translation>
    </message>
    <message>
        <source>41-50岁</source>
        <translation>41-50 años</translation>
    </message>
    <message>
        <source>50岁以上</source>
        <translation>Más de 50 años</translation>
    </message>
    <message>
        <source>您对以下功能的满意度如何？</source>
        <translation>¿Cuál es tu grado de satisfacción con estas funciones?</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>Aviso de descanso</translation>
    </message>
    <message>
        <source>很满意</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>满意</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>不满意</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>很不满意</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>Aviso de postura</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>Aviso de atención</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>Aviso de fatiga</translation>
    </message>
    <message>
        <source>您是否会向朋友推荐 Torvex Senzo？</source>
        <translation>¿Recomendarías Torvex Senzo a tus amigos?</translation>
    </message>
    <message>
        <source>会</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>不会</source>
        <translation>No</translation>
    </message>
    <message>
        <source>您对 Torvex Senzo 还有哪些期待和建议？</source>
        <translation>¿Qué más te gustaría que ofreciera Torvex Senzo?</translation>
    </message>
    <message>
        <source>请写下您的建议（选填）</source>
        <translation>Tus sugerencias (opcional)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>这道题未完成</source>
        <translation>Responde a esta pregunta</translation>
    </message>
    <message>
        <source>已完成，感谢您的参与！</source>
        <translation>¡Listo! Gracias por participar.</translation>
    </message>
    <message>
        <source>SatisfySurveyPage</source>
        <translation>Encuesta</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>SettingPage</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>提醒设置</source>
        <translation>Ajustes de avisos</translation>
    </message>
    <message>
        <source>弹窗提醒</source>
        <translation>Ventanas emergentes</translation>
    </message>
    <message>
        <source>语音提醒</source>
        <translation>Avisos de voz</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>Aviso de descanso</translation>
    </message>
    <message>
        <source>此功能需要开启摄像头</source>
        <translation>Esta función necesita la cámara</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>Aviso de postura</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>Aviso de atención</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>Aviso de fatiga</translation>
    </message>
    <message>
        <source>休息间隔</source>
        <translation>Descanso cada</translation>
    </message>
    <message>
        <source>20分钟</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>40分钟</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>1小时</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2小时</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>3小时</source>
        <translation>3 h</translation>
    </message>
    <message>
        <source>到时自动锁屏</source>
        <translation>Autobloqueo</translation>
    </message>
    <message>
        <source>距离限制</source>
        <translation>Distancia mínima</translation>
    </message>
    <message>
        <source>30厘米</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>35厘米</source>
        <translation>35 cm</translation>
    </message>
    <message>
        <source>40厘米</source>
        <translation>40 cm</translation>
    </message>
    <message>
        <source>45厘米</source>
        <translation>45 cm</translation>
    </message>
    <message>
        <source>50厘米</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>严格程度</source>
        <translation>Exigencia</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>Modo escolar</translation>
    </message>
    <message>
        <source>拍照间隔</source>
        <translation>Captura cada</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>  摄像头已开启</source>
        <translation>  Cámara activada</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>40min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>1hr</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2hr</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>3hr</source>
        <translation>3 h</translation>
    </message>
    <message>
        <source>You cannot use this feature without turning on the camera.</source>
        <translation>No puedes usar esta función sin activar la cámara.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Camera failed to turn on, this feature is not available</source>
        <translation>No se pudo encender la cámara: esta función no está disponible</translation>
    </message>
</context>
<context>
    <name>SystemSettingsWgt</name>
    <message>
        <source>SystemSettingsWgt</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>Pausar con batería</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>Pausar con monitor externo</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>Acuerdo de licencia de software</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Acuerdo de licencia de software</translation>
    </message>
    <message>
        <source>Other Agreements</source>
        <translation>Otros acuerdos</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>StartPageWgt</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>引导正确坐姿</source>
        <translation>Guía tu postura</translation>
    </message>
    <message>
        <source>推荐合适距离</source>
        <translation>Recomienda una distancia</translation>
    </message>
    <message>
        <source>记录使用时长</source>
        <translation>Registra tu tiempo de uso</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>Modo escolar</translation>
    </message>
    <message>
        <source>我已阅读并同意 Torvex 的</source>
        <translation>He leído y acepto el</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>、</source>
        <translation>,</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Otros acuerdos</translation>
    </message>
    <message>
        <source>和</source>
        <translation>y la</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>加入 Torvex 产品用户体验改善计划</source>
        <translation>Unirme al programa de mejora</translation>
    </message>
    <message>
        <source>提醒灵活适度，减少打扰</source>
        <translation>Avisos flexibles, menos interrupciones</translation>
    </message>
    <message>
        <source>严格督促，趣味引导</source>
        <translation>Supervisión cercana, guía divertida</translation>
    </message>
    <message>
        <source>Day %1 taking care of you</source>
        <translation>Día %1 cuidando de ti</translation>
    </message>
    <message>
        <source>Day 1 taking care of you</source>
        <translation>Primer día cuidando de ti</translation>
    </message>
    <message>
        <source>StartPageWgt</source>
        <translation>Bienvenida</translation>
    </message>
</context>
<context>
    <name>LicenseSettingsWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>Acuerdo de licencia de software</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Otros acuerdos de software</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Help us improve the app by
allowing the collection of
anonymous usage data</source>
        <translation>Ayúdanos a mejorar el programa
permitiendo recoger datos
anónimos de uso</translation>
    </message>
    <message>
        <source>LicenseSettingsWgt</source>
        <translation>Acuerdos</translation>
    </message>
</context>
<context>
    <name>UserSettingWgt</name>
    <message>
        <source>开机自动启动</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>Pausar con batería</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>Pausar con
monitor externo</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Otros acuerdos</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>加入产品用户体验
改善计划</source>
        <translation>Unirme al programa
de mejora</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>Ya tienes la última versión</translation>
    </message>
    <message>
        <source>New version detected</source>
        <translation>Hay una nueva versión</translation>
    </message>
    <message>
        <source>UserSettingWgt</source>
        <translation>Ajustes</translation>
    </message>
</context>
</TS>
