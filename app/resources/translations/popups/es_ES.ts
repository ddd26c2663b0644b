<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AttentionRemindWgt</name>
    <message>
        <source>AttentionRemindWgt</source>
        <translation>Aviso de atención</translation>
    </message>
    <message>
        <source>请集中注意力，提高工作学习效率。</source>
        <translation>Concéntrate para trabajar y estudiar mejor.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Concéntrate &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;para rendir más.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DistanceRemindWgt</name>
    <message>
        <source>DistanceRemindWgt</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>与屏幕距离大于35厘米，保护您的眼睛。</source>
        <translation>Mantente a más de 35 cm de la pantalla para proteger tus ojos.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;A un brazo de distancia &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;para cuidar tus ojos.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>PostureRemindWgt</name>
    <message>
        <source>PostureRemindWgt</source>
        <translation>Aviso de postura</translation>
    </message>
    <message>
        <source>请保持坐姿端正，呵护您的脊柱健康。</source>
        <translation>Mantén una postura recta para cuidar tu columna.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;for healthy spine.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Buena postura &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;para una columna sana.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>FatigueRemindWgt</name>
    <message>
        <source>FatigueRemindWgt</source>
        <translation>Aviso de fatiga</translation>
    </message>
    <message>
        <source>小疲劳来了，及时休息会儿。</source>
        <translation>Se te nota fatiga. Descansa un poco.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>RestRemindWgt</name>
    <message>
        <source>RestRemindWgt</source>
        <translation>Aviso de descanso</translation>
    </message>
    <message>
        <source>您己使用电脑超过1小时，请及时休息。</source>
        <translation>Más de una hora con el ordenador. Descansa.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>El ordenador se bloqueará</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>No Screen Lock</source>
        <translation>No bloquear</translation>
    </message>
    <message>
        <source>No more reminders today</source>
        <translation>No avisar más hoy</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Más de &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;%1 con el ordenador. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Descansa.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Más de &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;%1 con el ordenador. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Descansa.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>AttentionRemindPic</name>
    <message>
        <source>AttentionRemindPic</source>
        <translation>Aviso de atención</translation>
    </message>
    <message>
        <source>关注您的注意力，涣散时及时提醒。</source>
        <translation>Te avisa si se dispersa tu atención.</translation>
    </message>
</context>
<context>
    <name>DistanceRemindPic</name>
    <message>
        <source>DistanceRemindPic</source>
        <translation>Aviso de distancia</translation>
    </message>
    <message>
        <source>计算您与屏幕间距，过近时提醒。</source>
        <translation>Te avisa si estás muy cerca de la pantalla.</translation>
    </message>
</context>
<context>
    <name>PostureRemindPic</name>
    <message>
        <source>PostureRemindPic</source>
        <translation>Aviso de postura</translation>
    </message>
    <message>
        <source>识别肩颈脊柱弯曲，引导纠正。</source>
        <translation>Detecta la espalda encorvada.</translation>
    </message>
</context>
<context>
    <name>FatigueRemindPic</name>
    <message>
        <source>FatigueRemindPic</source>
        <translation>Aviso de fatiga</translation>
    </message>
    <message>
        <source>关注您的疲劳度，疲劳时及时提醒。</source>
        <translation>Te avisa si detecta fatiga.</translation>
    </message>
</context>
<context>
    <name>RestRemindPic</name>
    <message>
        <source>RestRemindPic</source>
        <translation>Aviso de descanso</translation>
    </message>
    <message>
        <source>记录电脑使用时长，定时提醒。</source>
        <translation>Cuenta tu uso del ordenador y te avisa.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>El ordenador se bloqueará</translation>
    </message>
</context>
<context>
    <name>RunningMessageBox</name>
    <message>
        <source>RunningMessageBox</source>
        <translation>Sigue en marcha</translation>
    </message>
    <message>
        <source>Torvex Senzo 将在后台保持运行状态。</source>
        <translation>Torvex Senzo seguirá funcionando en segundo plano.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>Torvex Senzo will keep running on the backstage.</source>
        <translation>Torvex Senzo seguirá funcionando en segundo plano.</translation>
    </message>
    <message>
        <source>The camera is turned on, Torvex Senzo is taking care of your health.</source>
        <translation>La cámara está encendida; Torvex Senzo cuida de tu salud.</translation>
    </message>
    <message>
        <source>Torvex Senzo is taking care of your health.</source>
        <translation>Torvex Senzo cuida de tu salud.</translation>
    </message>
</context>
<context>
    <name>CameraOpenFailedWgt</name>
    <message>
        <source>CameraOpenFailedWgt</source>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>Torvex Senzo无法使用您的相机，距离提醒，坐姿提醒和注意力提醒功能暂时关闭。</source>
        <translation>Torvex Senzo no puede usar la cámara. Los avisos de distancia, postura y atención quedan desactivados por ahora.</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>请检查：</source>
        <translation>Comprueba:</translation>
    </message>
    <message>
        <source>1. 您的相机是否正常工作；</source>
        <translation>1. que la cámara funcione bien;</translation>
    </message>
    <message>
        <source>2. 您的相机是否在系统设置中打开；</source>
        <translation>2. que la cámara esté activada en los ajustes;</translation>
    </message>
    <message>
        <source>3. 您的相机是否被其他应用占用。</source>
        <translation>3. que ninguna otra aplicación use la cámara.</translation>
    </message>
</context>
<context>
    <name>ExposeInfoWgt</name>
    <message>
        <source>ExposeInfoWgt</source>
        <translation>Imagen de la cámara</translation>
    </message>
    <message>
        <source>拍摄图像太暗，请检查是否光线不足。</source>
        <translation>La imagen es muy oscura. Revisa la luz.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>Please check if the camera lens is covered or disabled.</source>
        <translation>Comprueba si la lente está tapada o la cámara desactivada.</translation>
    </message>
    <message>
        <source>Captured picture too dark. Please check for proper light.</source>
        <translation>La imagen es muy oscura. Revisa la luz.</translation>
    </message>
</context>
<context>
    <name>ExScreenRemindWgt</name>
    <message>
        <source>ExScreenRemindWgt</source>
        <translation>Monitor externo</translation>
    </message>
    <message>
        <source>当前连接了外接显示器，看向外接显示器时，距离/坐姿/注意力/疲劳度提醒功能会出现异常，将暂时关闭。</source>
        <translation>Hay un monitor externo conectado. Mientras lo miras, los avisos de distancia, postura, atención y fatiga no funcionan bien. Por eso se desactivan por ahora.</translation>
    </message>
    <message>
        <source>依然开启</source>
        <translation>Mantenerlos</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>ExScreenRemoveRemindWgt</name>
    <message>
        <source>ExScreenRemoveRemindWgt</source>
        <translation>Monitor externo</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>External monitor is disconnected</source>
        <translation>Monitor externo desconectado</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>. Vuelves a recibir avisos de distancia</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, postura</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, atención</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>, fatiga</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> y postura</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> y atención</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> y fatiga</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, posture</source>
        <comment>first named</comment>
        <translation>. Vuelves a recibir avisos de postura</translation>
    </message>
    <message>
        <source>, attention</source>
        <comment>first named</comment>
        <translation>. Vuelves a recibir avisos de atención</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <comment>first named</comment>
        <translation>. Vuelves a recibir avisos de fatiga</translation>
    </message>
</context>
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>Mantenerlos</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>Sin corriente externa. Para ahorrar energía, los avisos de distancia, postura, atención y fatiga están desactivados por ahora.</translation>
    </message>
    <message>
        <source>PowerRemindWgt</source>
        <translation>Alimentación</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>Conectado a la corriente</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>. Vuelves a recibir avisos de distancia</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>. Vuelves a recibir avisos de postura</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, postura</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> y postura</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>. Vuelves a recibir avisos de atención</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, atención</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> y atención</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> y fatiga</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>. Vuelves a recibir avisos de fatiga</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>PowerPluginRemindWgt</source>
        <translation>Alimentación</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateWgt</name>
    <message>
        <source>ConfirmUpdateWgt</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>V1.0.2</source>
        <translation>V1.0.2</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. 新增功能说明一&lt;/p&gt;&lt;p&gt;2. 新增功能说明二&lt;/p&gt;&lt;p&gt;3. 问题修复说明&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Novedad uno&lt;/p&gt;&lt;p&gt;2. Novedad dos&lt;/p&gt;&lt;p&gt;3. Correcciones&lt;/p&gt;</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>New version available, do you want to upgrade now? During the upgrade process, the program will exit.</source>
        <translation>Hay una versión nueva. ¿Actualizar ahora? El programa se cerrará durante la actualización.</translation>
    </message>
</context>
<context>
    <name>QrCodeWgt</name>
    <message>
        <source>QrCodeWgt</source>
        <translation>Código del informe de salud</translation>
    </message>
    <message>
        <source>扫描二维码及时获取健康报告</source>
        <translation>Escanea y mira tu informe</translation>
    </message>
</context>
</TS>
